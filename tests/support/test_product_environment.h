// The product's constants for tests of the core, which cannot link the
// product layer: title, program year, version, codes, the document file and
// the document kinds (this year's documents, last year's, non-fiscal data).
#pragma once

#include "core/env/environment.h"

class CTestProductEnvironment : public CProgramEnvironment {
protected:
    CTestProductEnvironment();
};
