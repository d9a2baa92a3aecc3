// The numbered phrases: the version line, the persons' names and send
// times, years relative to the program year and the small word forms that
// depend on who the current person is.
#include <cstdio>

#include "core/doc/document_base.h"
#include "core/env/environment.h"
#include "core/node/node_path.h"
#include "core/text/text_services.h"
#include "core/value/value.h"
#include "gui/gui_system.h"
#include "screens/templates/text_template.h"

namespace {

// The environment's VersionLine gets this length; a line break is added after what it gives, so
// the phrase can be one character longer.
constexpr size_t kVersionLineLength = 255;
// The send-kind texts: the first kind, modem or internet, otherwise.
constexpr int kFirstSendKindMessage = 2532;
constexpr int kModemOrInternetMessage = 2531;
constexpr int kOtherSendKindMessage = 2530;

// An empty value gives an empty text, so ToText is only asked for values that hold something.
std::string TextOf(const CValue& value) {
    return value.IsEmpty() ? std::string() : value.ToText();
}

// Who the partner is while the partner's name is still empty.
constexpr char kUnnamedPartner[] = "uw toeslagpartner";

// The name of the partner (true) or of the main person, as the current document's GetPersonName
// answers into a local value; empty without a current document.
std::string PersonName(bool partner) {
    CDocumentBase* document = GetCurrentDocument();
    CValue name;
    return document ? TextOf(document->GetPersonName(partner, name)) : std::string();
}

// The same lookup for the send time of either person; empty without a current document.
std::string SendTime(bool partner) {
    CDocumentBase* document = GetCurrentDocument();
    CValue time;
    return document ? TextOf(document->GetEdiSendTime(partner, time)) : std::string();
}

// The birth date of whichever person IsPartnerSelected picks, formatted with the "DD-MM-JJJJ"
// pattern; empty without a current document.
std::string CurrentBirthDate() {
    CDocumentBase* document = GetCurrentDocument();
    if (!document) return std::string();
    CValue date;
    std::string text;
    document->GetBirthDate(IsPartnerSelected(), date).Format("DD-MM-JJJJ", text);
    return text;
}

// False without a current document, so the partner phrases then come out empty or singular.
bool HasFiscalPartner() {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->HasFiscalPartner();
}

std::string SendKindText() {
    CDocumentBase* document = GetCurrentDocument();
    // The first send kind wins over modem or internet; a document that is neither, or no document
    // at all, gets the third message.
    int number = kOtherSendKindMessage;
    if (document && document->UsesFirstSendKind())
        number = kFirstSendKindMessage;
    else if (document && (document->IsPerModem() || document->IsViaInternet()))
        number = kModemOrInternetMessage;
    return NumberedMessageText(number);
}

std::string VersionLine() {
    // Without an environment the phrase is the line break alone, so what follows the marker still
    // starts on its own line.
    if (!HasEnvironment()) return "\n";
    return GetEnvironment()->VersionLine(kVersionLineLength) + "\n";
}

// Years count from the environment's program year when there is one, else from ProgramYear.
int TemplateProgramYear() {
    return HasEnvironment() ? GetEnvironment()->ProgramYear() : ProgramYear();
}

std::string Year(int offset) {
    return std::to_string(TemplateProgramYear() + offset);
}

// "%04i" pads with zeros to at least four characters: a sum of 99 prints "0099", and a negative
// sum keeps its sign ("-005").
std::string FourDigitYear(int offset) {
    char text[16];
    std::snprintf(text, sizeof text, "%04i", TemplateProgramYear() + offset);
    return text;
}

// The phrase's text; false for a number without one.
bool PhraseText(int number, std::string& out) {
    // Read once here; phrases 9, 13, 14, 31 and 33 choose by it.
    const bool partnerCurrent = IsPartnerSelected();
    switch (number) {
        case 0:
            out = VersionLine();
            return true;
        case 1:
            out = PersonName(false);
            return true;
        case 2:
            out = PersonName(true);
            return true;
        case 3:
            out = SendTime(false);
            return true;
        case 4:
            out = SendTime(true);
            return true;
        case 5:
            out = SendKindText();
            return true;
        case 8:
            out = FourDigitYear(-121);
            return true;
        case 9:
            // Capital "U" when the main person is current, whereas phrase 31 gives lower case and
            // fills in an empty name.
            out = partnerCurrent ? PersonName(true) : "U";
            return true;
        case 10:
            out = FourDigitYear(0);
            return true;
        case 11:
            out = Year(-1);
            return true;
        case 12:
            out = Year(1);
            return true;
        case 13:
            // Phrase 13 names the current person and phrase 14 the other one.
            out = PersonName(partnerCurrent);
            return true;
        case 14:
            out = PersonName(!partnerCurrent);
            return true;
        case 15:
            out = Year(-2);
            return true;
        case 16:
            out = Year(-9);
            return true;
        case 17:
            out = Year(-17);
            return true;
        case 18:
            out = Year(-12);
            return true;
        case 19:
            out = Year(-27);
            return true;
        case 30:
            // Empty without a fiscal partner; the leading blank lets the joining words follow the
            // text before the marker directly.
            out = HasFiscalPartner() ? " en/of " + PersonName(true) : std::string();
            return true;
        case 31:
            // Until the partner's name is typed the sentence still needs
            // its subject.
            out = partnerCurrent ? PersonName(true) : "u";
            // Only the partner branch can give an empty text here, because "u" is never empty.
            if (out.empty()) out = kUnnamedPartner;
            return true;
        case 32:
            out = CurrentBirthDate();
            return true;
        case 33:
            out = partnerCurrent ? "kan" : "kunt";
            return true;
        case 34:
            // Only the word ending changes with a fiscal partner; the text before the marker
            // carries the rest of the word.
            out = HasFiscalPartner() ? "ebben" : "eeft";
            return true;
        case 35:
            out = HasFiscalPartner() ? " en " + PersonName(true) : std::string();
            return true;
        // Numbers 6, 7, 20 to 29, negatives and anything above 35 have no phrase.
        default:
            return false;
    }
}

}  // namespace

// Clearing first leaves out empty for an unknown number; without a GUI system the text stays
// unshortened, whatever width says.
bool CTextTemplate::Phrase(int number, std::string& out, int width) {
    out.clear();
    if (!PhraseText(number, out)) return false;
    if (CGuiSystem* gui = GetGuiSystem()) gui->ShortenText(out, width);
    return true;
}
