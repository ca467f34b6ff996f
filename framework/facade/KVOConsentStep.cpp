/*
 * Holds the installed consent step in one shared pointer, so a caller's copy outlives its
 * replacement or removal.
 */
#include "framework/facade/KVOConsentStep.h"

namespace {

std::shared_ptr<KVOConsentStep>& installed() {
    static std::shared_ptr<KVOConsentStep> step;
    return step;
}

} // namespace

void KVOConsentStep::install(std::shared_ptr<KVOConsentStep> step) { installed() = std::move(step); }

std::shared_ptr<KVOConsentStep> KVOConsentStep::current() { return installed(); }
