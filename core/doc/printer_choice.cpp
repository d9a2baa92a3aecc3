/*
 * Holds the print screen's unsaved choices and answers its visibility and error rules from them.
 * The choice of where to print is read as one character: 'B' makes the file rules apply and 'P'
 * the preview rule. IsBadPrintFileName splits the file name by Windows path rules and judges only
 * its last part, the name plus the extension. The product-dependent rules answer the Number 0 here
 * and are virtual so a derived node can supply them.
 */
#include "core/doc/printer_choice.h"

#include <string>

#include "core/util/ascii_text.h"

QV_BEGIN_MEMBERS(CPrinterInst)
    QV_MEMBER(aangifte, UnsavedField)
    QV_MEMBER(destination, UnsavedField)
    QV_MEMBER(filename, UnsavedField)
    QV_MEMBER(pagWait, UnsavedField)
    QV_MEMBER(preview, UnsavedField)
    QV_MEMBER(VISPrinter, Rule)
    QV_MEMBER(VISBestand, Rule)
    QV_MEMBER(VISPreview, Rule)
    QV_MEMBER(ERRBestandsNaamFout, Rule)
    QV_MEMBER(VISGeenPartner, Rule)
    QV_MEMBER(VISGeenPartnerGeenHandtekening, Rule)
    QV_MEMBER(VISGeenAangifteWelHandtekening, Rule)
    QV_MEMBER(VISAangifteEnHandtekening, Rule)
    QV_MEMBER(VISAangifteGeenHandtekening, Rule)
    QV_MEMBER(VISPrintVoorEigenGebruik, Rule)
QV_END_MEMBERS

namespace {

// Limit on name plus extension together; drive and folders are not counted.
constexpr size_t kMaxPrintFileName = 80;

}  // namespace

bool IsBadPrintFileName(std::string_view fileName) {
    std::string name(fileName);
    TrimUpper(name);
    // Such a name returns false here, so ERRBestandsNaamFout reports no error for it.
    if (HasNonAsciiChar(name)) return false;
    // Windows path rules: a drive, folders up to the last separator, then
    // the name and the extension from its last dot.
    size_t start = 0;
    // A drive letter and colon are skipped, so "C:NAME.TXT" judges "NAME.TXT".
    if (name.size() >= 2 && name[1] == ':') start = 2;
    const size_t separator = name.find_last_of("\\/");
    // A separator inside the drive prefix is ignored; otherwise the last part starts after the
    // last slash or backslash.
    if (separator != std::string::npos && separator >= start) start = separator + 1;
    const std::string_view last = std::string_view(name).substr(start);
    const size_t dot = last.rfind('.');
    // Without a dot the whole last part is the name; "REPORT" gives length 6.
    const size_t nameLength = dot == std::string_view::npos ? last.size() : dot;
    // Example "C:\DIR\REPORT.TXT": start 2, separator at 6, last part "REPORT.TXT" of size 10, dot
    // at 6, so it is good. ".TXT" or a path ending in a separator has an empty name part and is
    // bad.
    return nameLength == 0 || last.size() > kMaxPrintFileName;
}

void CPrinterInst::CreateChildren() {}

bool CPrinterInst::DestinationIs(char letter) {
    CValue value;
    destination(value);
    // An unset destination matches no letter, so both destination rules stay false.
    return !value.IsEmpty() && value.character == letter;
}

CValue& CPrinterInst::VISPrinter(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(false);
}

CValue& CPrinterInst::VISBestand(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(DestinationIs('B'));
}

CValue& CPrinterInst::VISPreview(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(DestinationIs('P'));
}

CValue& CPrinterInst::ERRBestandsNaamFout(CValue& result, const CValue&, bool, bool) {
    // The name is judged only for a file destination; with any other destination there is no
    // error.
    if (!DestinationIs('B')) return result = CValue::FromBool(false);
    CValue name;
    filename(name);
    return result = CValue::FromBool(IsBadPrintFileName(name.text));
}

CValue& CPrinterInst::VISGeenPartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CPrinterInst::VISGeenPartnerGeenHandtekening(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CPrinterInst::VISGeenAangifteWelHandtekening(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CPrinterInst::VISAangifteEnHandtekening(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CPrinterInst::VISAangifteGeenHandtekening(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CPrinterInst::VISPrintVoorEigenGebruik(CValue& result, const CValue&, bool, bool) {
    // Calls the base IsActive directly, bypassing any override in a derived node.
    if (!CDataNode::IsActive()) return result = CValue::FromBool(false);
    CValue kind;
    aangifte(kind);
    // An empty choice answers false; any set choice other than 'C' or 'D' answers true.
    return result = CValue::FromBool(!kind.IsEmpty() && kind.character != 'C' && kind.character != 'D');
}
