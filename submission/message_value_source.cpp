/*
 * Answers the submission's questions by resolving dotted paths in the document and reading or
 * evaluating what they name. Signers are found by slot, with fixed signature paths for the
 * applicant and partner and indexed ones for co-residents. SignerSlot is the common first step of
 * every per-signer read. Secret texts are copied only into a caller-owned CSecretText, and any
 * plain intermediate is wiped.
 */
#include "submission/message_value_source.h"

#include <string_view>

#include "core/env/environment.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"
#include "core/value/wipe.h"
#include "submission/message_text.h"

namespace {

struct CMemberRef {
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
};

CMemberRef Resolve(std::string_view path) {
    CMemberRef ref;
    LookUpPath(path, ref.node, ref.member, -1, ref.kind);
    return ref;
}

// The signature node of a slot, by path from the root.
std::string SignaturePath(int slot) {
    // Co-resident slots are numbered from 0 in the path: slot 2 gives "...handtekening(0)" and
    // slot 7 gives "(5)".
    if (slot == 0) return "aangever.verzend.handtekening";
    if (slot == 1) return "partner.verzend.handtekening";
    return "aangever.verzend.medebewoners.handtekening(" + std::to_string(slot - 2) + ")";
}

// Reads a field or rule into wiped storage as its plain text (no message
// formatting): these texts go to the sender, not into the message.
bool ReadText(const std::string& path, CSecretText& out) {
    out.clear();
    const CMemberRef ref = Resolve(path);
    // An unresolved path or an empty value is not an error: out stays empty and the answer is
    // true; only a text that is too long answers false.
    if (ref.node < 0 || ref.member < 0) return true;
    CValue value;
    GetValue(value, ref.node, ref.member, false);
    if (value.IsEmpty()) return true;
    if (value.kind == ValueKind::String) {
        if (value.text.size() > CMessageValueSource::kMaxTextLength) return false;
        out = value.text;
        return true;
    }
    std::string text = value.ToText();
    const bool fits = text.size() <= CMessageValueSource::kMaxTextLength;
    if (fits) out = text;
    WipeText(text);
    return fits;
}

}  // namespace

std::string CMessageValueSource::MessageText(int number) const {
    if (!HasEnvironment()) return {};
    bool found = false;
    const char* text = GetEnvironment()->MessageText(number, &found);
    return found && text != nullptr ? std::string(text) : std::string();
}

std::string CMessageValueSource::SenderConfigFileName() const {
    return HasEnvironment() ? GetEnvironment()->GetConfigFile().GetFileName() : std::string();
}

std::string CMessageValueSource::SenderProgramFileName() const {
    return HasEnvironment() ? GetEnvironment()->GetSenderProgramFile().GetFileName() : std::string();
}

bool CMessageValueSource::IsSignerActive(int slot) const {
    if (slot < 0 || slot >= kSignerSlots) return false;
    const CMemberRef ref = Resolve(SignaturePath(slot));
    // A negative member means the path names a node itself, as a signature does.
    return ref.node >= 0 && ref.member < 0 && IsNodeActive(ref.node);
}

int CMessageValueSource::SignerSlot(int n) const {
    if (n < 0) return -1;
    for (int slot = 0; slot < kSignerSlots; ++slot) {
        // n counts down only on active slots: with slots 0 and 3 active, n = 1 passes slot 0 and
        // answers 3.
        if (IsSignerActive(slot) && n-- == 0) return slot;
    }
    return -1;
}

bool CMessageValueSource::SignerSofiNumber(int n, CSecretText& out) const {
    const int slot = SignerSlot(n);
    if (slot < 0) {
        out.clear();
        return true;
    }
    if (slot == 0) return ReadText("aangever.soFi.sNr", out);
    if (slot == 1) return ReadText("partner.soFi.sNr", out);
    // The applicant and partner read their own field; a co-resident's number comes from a rule on
    // its signature node.
    return ReadText(SignaturePath(slot) + ".Sofinummer()", out);
}

bool CMessageValueSource::SignerDigiDUser(int n, CSecretText& out) const {
    const int slot = SignerSlot(n);
    if (slot < 0) {
        out.clear();
        return true;
    }
    return ReadText(SignaturePath(slot) + ".sDigiDUID", out);
}

bool CMessageValueSource::SignerDigiDPassword(int n, CSecretText& out) const {
    const int slot = SignerSlot(n);
    if (slot < 0) {
        out.clear();
        return true;
    }
    return ReadText(SignaturePath(slot) + ".sDigiDPWD", out);
}

std::string CMessageValueSource::SignerCount() const {
    // The applicant's send node counts its signers only while it takes part.
    const CMemberRef send = Resolve("aangever.verzend");
    if (send.node < 0 || !IsNodeActive(send.node)) return "0";
    int count = 0;
    for (int slot = 0; slot < kSignerSlots; ++slot) {
        if (IsSignerActive(slot)) ++count;
    }
    return std::to_string(count);
}

bool CMessageValueSource::UsesDigiD() const {
    // Only the applicant's signature is asked; a rule that does not resolve counts as no DigiD.
    const CMemberRef ref = Resolve("aangever.verzend.handtekening.ViaDigiD()");
    if (ref.node < 0 || ref.member < 0) return false;
    CValue value;
    return ValueIsTrue(GetValue(value, ref.node, ref.member, false));
}

void CMessageValueSource::SanitizeText(std::string& text) {
    SanitizeMessageText(text);
}

bool CMessageValueSource::SubstituteIndex(std::string& path, int index) {
    const size_t rule = path.find("(i)");
    if (rule != std::string::npos) {
        // Erasing the one character after the bracket turns "Rule(i)" into "Rule()"; the index is
        // then passed as the rule's argument instead.
        path.erase(rule + 1, 1);
        return true;
    }
    const size_t zero = path.find("(0)");
    // For "a(0).b" and index 12 this gives "a(12).b"; a path with neither placeholder is left
    // unchanged.
    if (zero != std::string::npos) path.replace(zero + 1, 1, std::to_string(index));
    return false;
}

bool CMessageValueSource::OpenProgress() const {
    return CreateProgressDialog();
}

bool CMessageValueSource::ShowProgress() const {
    return ShowProgressDialog();
}

bool CMessageValueSource::CloseProgress() const {
    return CloseProgressDialog();
}

bool CMessageValueSource::EvaluateTemplateText(const std::string& path, int index, CSecretText& out) const {
    out.clear();
    // The limit is checked on the path before substitution, so a longer index can still make the
    // resolved path exceed it.
    if (path.size() > kMaxTextLength) return false;
    std::string resolved = path;
    // With index -1, SubstituteIndex is not called, so any placeholder stays in the path as
    // written.
    const bool argument = index >= 0 && SubstituteIndex(resolved, index);
    const CMemberRef ref = Resolve(resolved);
    if (ref.node < 0 || ref.member < 0) return false;

    CValue value;
    if (argument) {
        // Only a rule takes the index as its argument; a field would store it.
        if (ref.kind != PathKind::Rule) return false;
        SetValueCopy(value, ref.node, ref.member, CValue::FromInt(index), false);
    } else {
        GetValue(value, ref.node, ref.member, false);
    }
    // A value that resolves but is empty, or a String that is too long, also answers false here.
    return FormatValueForMessage(value, out);
}
