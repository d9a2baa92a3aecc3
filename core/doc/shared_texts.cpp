/*
 * Supplies the text rules of the texts node. Most of them read the program year, the current
 * document or the document context, and turn what they get into a String value. They fall back to
 * an empty String when the node is inactive or the object they need is absent. Every year rule
 * goes through YearText, which adds a fixed offset to the program year, so a rule's year is
 * changed only by changing its offset. The person rules pass a bool to the document to pick a
 * person: false in the applicant rules and true in the partner rule.
 */
#include "core/doc/shared_texts.h"

#include <string>

#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/node/field_access.h"
#include "core/node/node_path.h"

QV_BEGIN_MEMBERS(CTxt)
    QV_MEMBER(NaamAang, Rule)
    QV_MEMBER(NaamAangIndienFiPa, Rule)
    QV_MEMBER(NaamFiPa, Rule)
    QV_MEMBER(NaamFiPaIndienFiPa, Rule)
    QV_MEMBER(GebJaarAangever, Rule)
    QV_MEMBER(GebJaarPartner, Rule)
    QV_MEMBER(BelJaar, Rule)
    QV_MEMBER(BelJaarPlus1, Rule)
    QV_MEMBER(BelJaarMin1, Rule)
    QV_MEMBER(BelJaarMin2, Rule)
    QV_MEMBER(BelJaarMin3, Rule)
    QV_MEMBER(BelJaarMin4, Rule)
    QV_MEMBER(BelJaarPlus121, Rule)
    QV_MEMBER(BelJaarMin121, Rule)
    QV_MEMBER(UitersteVerzendJaar, Rule)
    QV_MEMBER(KorteProduktNaam, Rule)
    QV_MEMBER(DatumJonger27Jonger18, Rule)
    QV_MEMBER(InBelJaar18, Rule)
    QV_MEMBER(InBelJaar27, Rule)
    QV_MEMBER(Geboortedatum, Rule)
    QV_MEMBER(VerzendTijdAangever, Rule)
    QV_MEMBER(VerzendTijdPartner, Rule)
    QV_MEMBER(SofiNr, Rule)
    QV_MEMBER(NaamAangGezamenlijk, Rule)
    QV_MEMBER(NaamFiPaGezamenlijk, Rule)
    QV_MEMBER(EuroTeken, Rule)
    QV_MEMBER(PrintBestand, Rule)
QV_END_MEMBERS

namespace {

// Years before the program year in which a person turns 18 and 27.
constexpr int kYearsTo18 = 19;
// Callers negate these constants, so InBelJaar27 and the 27-year case of DatumJonger27Jonger18
// answer the program year minus 28: a program year Y gives the text of Y - 28.
constexpr int kYearsTo27 = 28;

// A String-kind value with no text. The rules here answer it when inactive or when an object they
// need is missing, so those cases still give a String rather than a value of another kind.
CValue EmptyText() {
    return CValue::OfKind(ValueKind::String);
}

// Prefixes ": " only when there is a document and it has a fiscal partner, so the text can follow
// a label directly. For example, a name "X" gives ": X". Without a document or partner the answer
// is the empty text, whatever the name is.
CValue IfFiscalPartner(CDocumentBase* document, const CValue& name) {
    if (!document || !document->HasFiscalPartner()) return EmptyText();
    return CValue::FromText(": " + name.ToText());
}

}  // namespace

void CTxt::CreateChildren() {}

// Assigns into result and returns it, so each year rule is a single return. The inactive check
// lives here, so every rule that delegates gets the empty text while the node is inactive. For
// example, offset -4 with program year Y gives the decimal digits of Y - 4. If the sum is
// negative, std::to_string writes a leading minus sign.
CValue& CTxt::YearText(CValue& result, int offset) {
    if (!IsActive()) return result = EmptyText();
    return result = CValue::FromText(std::to_string(GetProgramYear() + offset));
}

// The name is fetched into a local value and rewrapped with FromText, so the rule answers a String
// whatever kind GetPersonName leaves in it.
CValue& CTxt::NaamAang(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    if (!IsActive() || !document) return result = EmptyText();
    CValue name;
    return result = CValue::FromText(document->GetPersonName(false, name).ToText());
}

// Calls NaamAang rather than the document, so a product's override of the virtual NaamAang also
// changes this text.
CValue& CTxt::NaamAangIndienFiPa(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    CValue name;
    return result = IfFiscalPartner(GetCurrentDocument(), NaamAang(name));
}

CValue& CTxt::NaamFiPa(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

// Goes through the virtual NaamFiPa. With the base version, the Number 0 is turned into text by
// ToText before the ": " prefix is added.
CValue& CTxt::NaamFiPaIndienFiPa(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    CValue name;
    return result = IfFiscalPartner(GetCurrentDocument(), NaamFiPa(name));
}

CValue& CTxt::GebJaarAangever(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CTxt::GebJaarPartner(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CTxt::BelJaar(CValue& result, const CValue&, bool, bool) {
    return YearText(result, 0);
}
CValue& CTxt::BelJaarPlus1(CValue& result, const CValue&, bool, bool) {
    return YearText(result, 1);
}
CValue& CTxt::BelJaarMin1(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -1);
}
CValue& CTxt::BelJaarMin2(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -2);
}
CValue& CTxt::BelJaarMin3(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -3);
}
CValue& CTxt::BelJaarMin4(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -4);
}
CValue& CTxt::BelJaarPlus121(CValue& result, const CValue&, bool, bool) {
    return YearText(result, 121);
}
CValue& CTxt::BelJaarMin121(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -121);
}
CValue& CTxt::InBelJaar18(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -kYearsTo18);
}
CValue& CTxt::InBelJaar27(CValue& result, const CValue&, bool, bool) {
    return YearText(result, -kYearsTo27);
}

// Adds the context's validity years to the program year. Without a context the offset is 0, so the
// answer is the program year itself rather than empty.
CValue& CTxt::UitersteVerzendJaar(CValue& result, const CValue&, bool, bool) {
    const CDocumentContext* context = GetDocumentContext();
    return YearText(result, context ? context->GetValidityYears() : 0);
}

// Joins the product code and the BelJaar text with no separator: code "AB" and year text "Y" give
// "ABY". Without a context only the year text remains. An inactive node returns before the context
// is read.
CValue& CTxt::KorteProduktNaam(CValue& result, const CValue&, bool, bool) {
    if (!IsActive()) return result = EmptyText();
    CValue year;
    BelJaar(year);
    const CDocumentContext* context = GetDocumentContext();
    const std::string code = context ? context->GetProductCode() : std::string();
    return result = CValue::FromText(code + year.ToText());
}

// The document decides between the 27-year and 18-year offsets. Without a current document the
// 18-year offset of -19 is used. The inactive check is left to YearText.
CValue& CTxt::DatumJonger27Jonger18(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    const bool limit27 = document && document->UsesAgeLimit27();
    return YearText(result, limit27 ? -kYearsTo27 : -kYearsTo18);
}

// IsPartnerSelected picks whose birth date is read. The date value is written through the pattern
// "DD-MM-JJJJ" into the text that becomes the answer.
CValue& CTxt::Geboortedatum(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    if (!IsActive() || !document) return result = EmptyText();
    CValue date;
    document->GetBirthDate(IsPartnerSelected(), date);
    std::string text;
    date.Format("DD-MM-JJJJ", text);
    return result = CValue::FromText(text);
}

// The partner rule below is the same except that it passes true instead of false. Both answer
// empty when the node is inactive or there is no document.
CValue& CTxt::VerzendTijdAangever(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    if (!IsActive() || !document) return result = EmptyText();
    CValue time;
    return result = CValue::FromText(document->GetEdiSendTime(false, time).ToText());
}

CValue& CTxt::VerzendTijdPartner(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    if (!IsActive() || !document) return result = EmptyText();
    CValue time;
    return result = CValue::FromText(document->GetEdiSendTime(true, time).ToText());
}

CValue& CTxt::SofiNr(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CTxt::NaamAangGezamenlijk(CValue& result, const CValue&, bool, bool) {
    return result = EmptyText();
}

CValue& CTxt::NaamFiPaGezamenlijk(CValue& result, const CValue&, bool, bool) {
    return result = EmptyText();
}

// Formats an empty amount with the character 'w' and two empty strings. Whatever text the context
// produces for that becomes the answer. It is empty when inactive or when there is no context.
CValue& CTxt::EuroTeken(CValue& result, const CValue&, bool, bool) {
    CDocumentContext* context = GetDocumentContext();
    if (!IsActive() || !context) return result = EmptyText();
    return result = CValue::FromText(context->FormatAmountText(std::string(), 'w', std::string()));
}

// Reaches the printer instance through the current document. An inactive node, a missing document
// or a missing printer all give the empty text. Otherwise the printer's file name is rewrapped as
// a String.
CValue& CTxt::PrintBestand(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    CPrinterInst* printer = document ? document->PrinterInst() : nullptr;
    if (!IsActive() || !printer) return result = EmptyText();
    CValue name;
    printer->filename(name);
    return result = CValue::FromText(name.ToText());
}
