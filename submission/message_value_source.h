// How the submission reads the document, the environment and the progress
// dialog: the signers of the message, the component names the sender needs,
// and the value of a template path.
//
// Texts that may be secret (PIN digests, DigiD accounts) are answered into
// a CSecretText the caller owns, never into shared storage.
#pragma once

#include <string>

#include "core/value/secret_text.h"

class CMessageValueSource {
public:
    // Signer slots: 0 the applicant, 1 the partner, 2..7 the co-residents.
    static constexpr int kSignerSlots = 8;
    // Template paths and message values are at most this long.
    static constexpr std::size_t kMaxTextLength = 1023;

    virtual ~CMessageValueSource() = default;

    // The text of numbered message n; empty when there is none.
    std::string MessageText(int number) const;
    // File names of the sender's configuration and of the sender program.
    std::string SenderConfigFileName() const;
    std::string SenderProgramFileName() const;

    // Whether the signature of that slot takes part; false outside 0..7.
    bool IsSignerActive(int slot) const;
    // The slot of the n-th active signer (n from 0); -1 when there are fewer.
    int SignerSlot(int n) const;
    // Citizen service number, DigiD user name and password of the n-th
    // active signer: empty for a missing signer; false (out emptied) when
    // the text is longer than kMaxTextLength.
    bool SignerSofiNumber(int n, CSecretText& out) const;
    bool SignerDigiDUser(int n, CSecretText& out) const;
    bool SignerDigiDPassword(int n, CSecretText& out) const;
    // The number of active signers as decimal text ("0" while the
    // applicant's send node takes no part).
    std::string SignerCount() const;
    // Whether the applicant signs with DigiD.
    bool UsesDigiD() const;

    // Transliterates text in place to the message's character set.
    static void SanitizeText(std::string& text);
    // Rewrites the first placeholder of path: the first "(i)" becomes "()"
    // (answer true); otherwise the first "(0)" becomes the index in
    // brackets (answer false).
    static bool SubstituteIndex(std::string& path, int index);

    // The progress dialog of the send.
    bool OpenProgress() const;
    bool ShowProgress() const;
    bool CloseProgress() const;

    // The message text of a template path: index -1 reads the path; another
    // index goes into its placeholder, and "(i)" passes it to the rule the
    // path names as its argument ("(i)" on anything but a rule gives
    // nothing, so no field is ever written). Answers false when the path
    // gives no value; out is then empty.
    bool EvaluateTemplateText(const std::string& path, int index, CSecretText& out) const;
};
