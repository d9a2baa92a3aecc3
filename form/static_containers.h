// The form's static containers: node arrays that exist from program start
// and are shared by both persons. Their registration order fixes their node
// indices, which document files store.
#pragma once

// Registers every one of them, in their fixed order, before the root
// document is allocated (and again after the node state is reset).
void RegisterFormStaticContainers();
