/*
 * Holds the nine shared screens as file-level node arrays with deferred registration, so their
 * registration can be run explicitly in a fixed order. RegisterSharedContainers registers them
 * through kInOrder. CreateSharedContainer fills one array with its single element under the given
 * parent, and the accessors hand that element to the rest of the form. Registration must come
 * before creation; Fill registers an unregistered array itself as a fallback.
 */
#include "form/person_containers.h"

#include "core/node/node_array.h"
#include "form/bank_address.h"
#include "form/children.h"
#include "form/household.h"
#include "form/overview.h"
#include "form/request.h"
#include "form/signing.h"

namespace {

// Constructed in registration order; registered explicitly.
CNodeArrayOf<CPersoon> g_persoon{CNodeArray::DeferRegistration};
CNodeArrayOf<CKinderen> g_kinderen{CNodeArray::DeferRegistration};
CNodeArrayOf<CRekening> g_rekening{CNodeArray::DeferRegistration};
CNodeArrayOf<CTussenpersoon> g_tussenpersoon{CNodeArray::DeferRegistration};
CNodeArrayOf<COverzicht> g_overzicht{CNodeArray::DeferRegistration};
CNodeArrayOf<CWijzig> g_wijzig{CNodeArray::DeferRegistration};
CNodeArrayOf<CGaatDoen> g_gaatDoen{CNodeArray::DeferRegistration};
CNodeArrayOf<CHuishouden> g_huishouden{CNodeArray::DeferRegistration};
CNodeArrayOf<CVerzondenOpnieuwWijzigen> g_verzondenOpnieuwWijzigen{CNodeArray::DeferRegistration};

// This order matches the SharedContainer enum and is the registration order; moving an entry
// changes the node indices that saved documents hold.
CNodeArray* const kInOrder[] = {
    &g_persoon,       &g_kinderen,   &g_rekening,
    &g_tussenpersoon, &g_overzicht,  &g_wijzig,
    &g_gaatDoen,      &g_huishouden, &g_verzondenOpnieuwWijzigen,
};

template <class T>
void Fill(CNodeArrayOf<T>& array, const char* name, CDataNode* parent) {
    // Without the product's registration the array becomes the first
    // parent's own.
    if (!array.IsRegistered()) array.Register();
    // Only the first call creates the element, so the applicant, which calls first, becomes the
    // parent, and the partner's later call with itself as parent does nothing.
    if (!array.HasElements()) array.Create(1, name, parent);
}

}  // namespace

void RegisterSharedContainers() {
    for (CNodeArray* array : kInOrder) array->Register();
}

void CreateSharedContainer(SharedContainer which, CDataNode* parent) {
    // There is no default case, so a value outside the nine listed ones creates nothing.
    switch (which) {
        case SharedContainer::Persoon:
            Fill(g_persoon, "persoon", parent);
            break;
        case SharedContainer::Kinderen:
            Fill(g_kinderen, "kinderen", parent);
            break;
        case SharedContainer::Rekening:
            Fill(g_rekening, "rekening", parent);
            break;
        case SharedContainer::Tussenpersoon:
            Fill(g_tussenpersoon, "tussenpersoon", parent);
            break;
        case SharedContainer::Overzicht:
            Fill(g_overzicht, "overzicht", parent);
            break;
        case SharedContainer::Wijzig:
            Fill(g_wijzig, "wijzig", parent);
            break;
        case SharedContainer::GaatDoen:
            Fill(g_gaatDoen, "gaatDoen", parent);
            break;
        case SharedContainer::Huishouden:
            Fill(g_huishouden, "huishouden", parent);
            break;
        case SharedContainer::VerzondenOpnieuwWijzigen:
            Fill(g_verzondenOpnieuwWijzigen, "verzondenOpnieuwWijzigen", parent);
            break;
    }
}

// At(0) is the single element that Fill creates.
CGaatDoen* SharedGaatDoen() {
    return g_gaatDoen.At(0);
}
CPersoon* SharedPersoon() {
    return g_persoon.At(0);
}
CWijzig* SharedWijzig() {
    return g_wijzig.At(0);
}
CHuishouden* SharedHuishouden() {
    return g_huishouden.At(0);
}
CKinderen* SharedKinderen() {
    return g_kinderen.At(0);
}
CRekening* SharedRekening() {
    return g_rekening.At(0);
}
CTussenpersoon* SharedTussenpersoon() {
    return g_tussenpersoon.At(0);
}
COverzicht* SharedOverzicht() {
    return g_overzicht.At(0);
}
CVerzondenOpnieuwWijzigen* SharedVerzondenOpnieuwWijzigen() {
    return g_verzondenOpnieuwWijzigen.At(0);
}
