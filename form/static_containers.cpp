#include "form/static_containers.h"

#include "core/doc/send_node.h"
#include "form/person_containers.h"
#include "form/signing.h"

void RegisterFormStaticContainers() {
    // The persons' nine shared screens, then the send nodes' shared central
    // line question and outside line, then the co-residents' signatures.
    RegisterSharedContainers();
    CVerzend::RegisterSharedContainers();
    CMedebewoners::RegisterSharedContainer();
}
