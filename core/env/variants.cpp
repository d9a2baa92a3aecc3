/*
 * Each check answers whether an environment exists and its variant code text equals a fixed code;
 * the distribution check accepts any of four.
 */
#include "core/env/environment.h"

namespace {

bool VariantIs(const char* code) {
    return HasEnvironment() && GetEnvironment()->GetVariantCodeText() == code;
}

}  // namespace

bool IsVariantQLAN() {
    return VariantIs("QLAN");
}

bool IsVariantTEST() {
    return VariantIs("TEST");
}

bool IsVariantXXXX() {
    return VariantIs("XXXX");
}

bool IsDistributionVariant() {
    return VariantIs("QMOL") || VariantIs("QRAP") || VariantIs("QSET") || VariantIs("QDUW");
}
