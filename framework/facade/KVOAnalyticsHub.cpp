/*
 * Keeps one replaceable factory in a function-local static, and yields a null hub while no factory
 * is installed.
 */
#include "framework/facade/KVOAnalyticsHub.h"

namespace {

KVOAnalyticsHub::Factory& factory() {
    static KVOAnalyticsHub::Factory f;
    return f;
}

} // namespace

void KVOAnalyticsHub::setFactory(Factory newFactory) { factory() = std::move(newFactory); }

std::unique_ptr<KVOAnalyticsHub> KVOAnalyticsHub::make() { return factory() ? factory()() : nullptr; }
