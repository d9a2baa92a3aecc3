// The nine screens that both persons share. They are static node arrays:
// they exist from program start, before the document root, and the
// applicant (created first) becomes their parent; the partner finds them
// filled and skips them. Their registration order fixes their node
// indices, which the document file stores, so RegisterSharedContainers
// must run before the root document is allocated (and again after the node
// state is reset for a test).
#pragma once

class CDataNode;
class CGaatDoen;
class CHuishouden;
class CKinderen;
class COverzicht;
class CPersoon;
class CRekening;
class CTussenpersoon;
class CVerzondenOpnieuwWijzigen;
class CWijzig;

// In registration order.
enum class SharedContainer {
    Persoon,
    Kinderen,
    Rekening,
    Tussenpersoon,
    Overzicht,
    Wijzig,
    GaatDoen,
    Huishouden,
    VerzondenOpnieuwWijzigen,
};

// Registers the nine arrays as static containers in their fixed order.
void RegisterSharedContainers();

// Fills the array with its one element under `parent` unless it has one.
void CreateSharedContainer(SharedContainer which, CDataNode* parent);

// The shared nodes; nullptr before the applicant created them.
CGaatDoen* SharedGaatDoen();
CPersoon* SharedPersoon();
CWijzig* SharedWijzig();
CHuishouden* SharedHuishouden();
CKinderen* SharedKinderen();
CRekening* SharedRekening();
CTussenpersoon* SharedTussenpersoon();
COverzicht* SharedOverzicht();
CVerzondenOpnieuwWijzigen* SharedVerzondenOpnieuwWijzigen();
