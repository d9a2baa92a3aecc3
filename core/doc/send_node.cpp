/*
 * Implements each person's send node with its signature, plus the modem question and outside-line
 * number, which exist once for the document. bDone, cMedium and bMsgModem are stored in one
 * file-level record. Their accessors route every send node to the same storage, so a write through
 * either person's node is seen through both. The question and line containers are registered
 * either by the product or lazily in CreateChildren. They are filled under whichever send node
 * creates children first, and every node's accessors return those same elements. Most rules answer
 * false until the node is active, which requires the current document to be done.
 */
#include "core/doc/send_node.h"

#include "core/doc/document_base.h"
#include "core/doc/document_context.h"
#include "core/doc/person_base.h"
#include "core/node/cached_truth.h"
#include "core/node/field_access.h"
#include "core/node/node_array.h"

QV_BEGIN_MEMBERS(CVerzend)
    QV_MEMBER(cMedium, UnsavedField)
    QV_MEMBER(bDone, SavedField)
    QV_MEMBER(bMsgModem, SavedField)
    QV_MEMBER(bEdiDone, SavedField)
    QV_MEMBER(aEdiPoging, SavedField)
    QV_MEMBER(cEdiMedium, SavedField)
    QV_MEMBER(sEdiTijdstip, SavedField)
    QV_MEMBER(bVerzendOk, SavedField)
    QV_MEMBER(cVerzendType, SavedField)
    QV_MEMBER(sVerzendTijdstip, SavedField)
    QV_MEMBER(ViaInternet, Rule)
    QV_MEMBER(PerModem, Rule)
    QV_MEMBER(ACTInitVerzenden, Rule)
    QV_MEMBER(ACTAangifteVerzonden, Rule)
    QV_MEMBER(ACTResetVerzendScherm, Rule)
    QV_MEMBER(ACTVerzend, Rule)
    QV_MEMBER(VISAkkoord, Rule)
    QV_MEMBER(VISViaInternet, Rule)
    QV_MEMBER(VISPerModem, Rule)
    QV_MEMBER(VISPerDiskette, Rule)
    QV_MEMBER(VISIsVerzonden, Rule)
    QV_MEMBER(VISVerzendenIsOK, Rule)
    QV_MEMBER(VISVerzendenDone, Rule)
    QV_MEMBER(VISMediumKeuze, Rule)
QV_END_MEMBERS

QV_NO_MEMBERS(CVerzCentraleVraag)

QV_BEGIN_MEMBERS(CBuitenlijn)
    QV_MEMBER(sNummer, SavedField)
QV_END_MEMBERS

namespace {

// Default for aEdiPoging, set in SetDefaults.
constexpr int kSendAttempts = 5;

// One value each for every send node of the document.
struct CSharedSendValues {
    CValue done = BooleanField();
    CValue medium = CharField();
    CValue modemMessage = BooleanField();
};

// File-level storage, so its values outlive any one document until ResetSharedForTesting replaces
// them.
CSharedSendValues g_shared;

// Created once, below the first send node, and found below both.
CNodeArrayOf<CVerzCentraleVraag> g_centralQuestion{CNodeArray::DeferRegistration};
CNodeArrayOf<CBuitenlijn> g_outsideLine{CNodeArray::DeferRegistration};

CVerzend* SendOf(CPersonBase* person) {
    return person ? person->Verzend() : nullptr;
}

bool IsEdiDone(CVerzend* send) {
    CValue done;
    return send && ValueIsTrue(send->bEdiDone(done));
}

bool IsDocumentDone() {
    CDocumentBase* document = GetCurrentDocument();
    return document && document->IsDocumentDone();
}

}  // namespace

// Registers the question container first and the line container second, as the header's order
// requires.
void CVerzend::RegisterSharedContainers() {
    g_centralQuestion.Register();
    g_outsideLine.Register();
}

// Replaces the record with a fresh one, restoring each field's initial empty value.
void CVerzend::ResetSharedForTesting() {
    g_shared = CSharedSendValues();
}

void CVerzend::CreateChildren() {
    // Registered late (no product registration), the containers are the
    // first send node's own.
    if (!g_centralQuestion.IsRegistered()) g_centralQuestion.Register();
    // Either container may already be registered by the product; registering again is skipped.
    if (!g_outsideLine.IsRegistered()) g_outsideLine.Register();
    // Only the first send node to get here becomes the parent of the single question and line;
    // later nodes find the elements present.
    if (!g_centralQuestion.HasElements()) g_centralQuestion.Create(1, "verzCentraleVraag", this);
    if (!g_outsideLine.HasElements()) g_outsideLine.Create(1, "buitenlijn", this);
    // Skipped when a derived send node already created its own signature.
    m_handtekening.CreateOnce<CHandtekening>("handtekening", this);
}

// Every send node returns the same element, whichever node created it.
CVerzCentraleVraag* CVerzend::CentralQuestion() const {
    return g_centralQuestion.At(0);
}

CBuitenlijn* CVerzend::OutsideLine() const {
    return g_outsideLine.At(0);
}

// AccessField is passed the shared slot instead of a per-node field, so reads and writes reach the
// same value for every send node.
CValue& CVerzend::bDone(CValue& result, const CValue& newValue, bool evenIfInactive, bool notify) {
    return AccessField(g_shared.done, &MemberThunk<CVerzend, &CVerzend::bDone>, result, newValue, evenIfInactive,
                       notify);
}

CValue& CVerzend::cMedium(CValue& result, const CValue& newValue, bool evenIfInactive, bool notify) {
    return AccessField(g_shared.medium, &MemberThunk<CVerzend, &CVerzend::cMedium>, result, newValue, evenIfInactive,
                       notify);
}

CValue& CVerzend::bMsgModem(CValue& result, const CValue& newValue, bool evenIfInactive, bool notify) {
    return AccessField(g_shared.modemMessage, &MemberThunk<CVerzend, &CVerzend::bMsgModem>, result, newValue,
                       evenIfInactive, notify);
}

bool CVerzend::IsInternetOnly() {
    return false;
}

// A node stays inactive until the document is done, which disables most rules below.
bool CVerzend::IsActive() {
    return CDataNode::IsActive() && IsDocumentDone();
}

void CVerzend::SetDefaults() {
    CValue ignored;
    aEdiPoging(ignored, CValue::FromInt(kSendAttempts), true, false);
    // Written even while inactive and without notification, so the default holds before the
    // document is done.
    if (IsInternetOnly()) cMedium(ignored, CValue::FromChar('I'), true, false);
}

bool CVerzend::MediumIs(char letter) {
    CValue medium;
    cMedium(medium);
    return !medium.IsEmpty() && medium.character == letter;
}

bool CVerzend::IsSentVia(char letter) {
    // Checks the recorded cEdiMedium, not the shared chosen cMedium, and only after bEdiDone is
    // true.
    if (!IsActive() || !IsEdiDone(this)) return false;
    CValue medium;
    cEdiMedium(medium);
    return !medium.IsEmpty() && medium.character == letter;
}

// ViaInternet and PerModem read the shared chosen medium, so they give the same answer for both
// persons.
CValue& CVerzend::ViaInternet(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && MediumIs('I'));
}

CValue& CVerzend::PerModem(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && MediumIs('M'));
}

CValue& CVerzend::ACTInitVerzenden(CValue& result, const CValue&, bool, bool) {
    CValue ignored;
    // Written even while inactive, so the medium is set before the send screen's rules read it.
    cMedium(ignored, CValue::FromChar('I'), true, false);
    const CDocumentContext* context = GetDocumentContext();
    // The signature type is changed only when the context reports DigiD available and this node
    // has a signature.
    if (context && context->IsDigiDAvailable()) {
        if (CHandtekening* signature = Handtekening()) signature->cHandtekeningType(ignored, CValue::FromChar('D'));
    }
    return result = CValue::FromBool(true);
}

CValue& CVerzend::ACTAangifteVerzonden(CValue& result, const CValue&, bool, bool) {
    if (IsActive()) {
        CValue done;
        CheckChangeAllowed(true, ValueIsTrue(bDone(done)));
    }
    return result = CValue::FromBool(true);
}

CValue& CVerzend::ACTResetVerzendScherm(CValue& result, const CValue&, bool, bool) {
    CDocumentBase* document = GetCurrentDocument();
    // Each person without a document, person, send node or signature is skipped; this node's own
    // state plays no part.
    for (CPersonBase* person : {document ? document->Applicant() : nullptr, document ? document->Partner() : nullptr}) {
        CVerzend* send = SendOf(person);
        CHandtekening* signature = send ? send->Handtekening() : nullptr;
        CValue ignored;
        if (signature) signature->ResetPin(ignored);
    }
    return result = CValue::FromBool(true);
}

CValue& CVerzend::ACTVerzend(CValue& result, const CValue&, bool, bool) {
    CDocumentContext* context = GetDocumentContext();
    // False when inactive or without a context; otherwise it answers whatever PrepareSend returns.
    if (!IsActive() || !context) return result = CValue::FromBool(false);
    return result = CValue::FromBool(context->PrepareSend());
}

CValue& CVerzend::VISAkkoord(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromInt(0);
}

CValue& CVerzend::VISViaInternet(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsSentVia('I'));
}

CValue& CVerzend::VISPerModem(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsSentVia('M'));
}

CValue& CVerzend::VISPerDiskette(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsSentVia('D'));
}

CValue& CVerzend::VISVerzendenIsOK(CValue& result, const CValue&, bool, bool) {
    return result = CValue::FromBool(IsActive() && IsEdiDone(this));
}

CValue& CVerzend::VISIsVerzonden(CValue& result, const CValue&, bool, bool) {
    CValue time;
    // Being sent also needs a recorded send time; bEdiDone alone is enough for VISVerzendenIsOK.
    return result = CValue::FromBool(IsActive() && IsEdiDone(this) && !sEdiTijdstip(time).IsEmpty());
}

CValue& CVerzend::VISVerzendenDone(CValue& result, const CValue&, bool, bool) {
    // A done document implies that GetCurrentDocument returned a document, on which the
    // dereferences below depend.
    if (!IsActive() || !IsDocumentDone()) return result = CValue::FromBool(false);
    CValue done;
    if (!ValueIsTrue(bDone(done))) return result = CValue::FromBool(false);
    CDocumentBase* document = GetCurrentDocument();
    // The shared bDone must be true, and either person's own bEdiDone then answers true.
    return result =
               CValue::FromBool(IsEdiDone(SendOf(document->Applicant())) || IsEdiDone(SendOf(document->Partner())));
}

CValue& CVerzend::VISMediumKeuze(CValue& result, const CValue&, bool, bool) {
    // No medium choice is offered while inactive or when the internet is the only medium.
    if (!IsActive() || IsInternetOnly()) return result = CValue::FromBool(false);
    CHandtekening* signature = Handtekening();
    CValue viaDigiD;
    // A missing signature offers the choice; a signature going via DigiD hides it.
    return result = CValue::FromBool(!(signature && ValueIsTrue(signature->ViaDigiD(viaDigiD))));
}

bool CVerzCentraleVraag::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        // The parent is the send node that created the question; any other parent type makes the
        // question inactive.
        CVerzend* send = dynamic_cast<CVerzend*>(Parent());
        CValue modem;
        return send && send->IsActive() && ValueIsTrue(send->PerModem(modem));
    });
}

void CBuitenlijn::CreateChildren() {}

bool CBuitenlijn::IsActive() {
    static CRuleSlot slot;
    return CachedTruth(slot, this, [this] {
        CVerzend* send = dynamic_cast<CVerzend*>(Parent());
        // The question is looked up through the parent, so it is the single shared element that
        // PerModem gates.
        CVerzCentraleVraag* question = send ? send->CentralQuestion() : nullptr;
        return send && send->IsActive() && question && question->IsYes();
    });
}
