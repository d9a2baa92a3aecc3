#include "stdsoap2.h"

// The gSOAP runtime refers to one global table by this name and starts every
// context with it; this is the program's only definition. It binds the empty
// prefix to the empty namespace; the message builder installs its own table
// on its context.
SOAP_NMAC struct Namespace namespaces[] = {
    {"", "", nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};
