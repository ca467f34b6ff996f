/*
 * Registers a factory that makes this hub, and publishes each hub as the installed one after its
 * base has added the back end.
 */
#include "services/analytics/FacadeAnalyticsHub.h"

#include "framework/facade/KVO.h"

// A different hub installed in the meantime stays installed.
FacadeAnalyticsHub::~FacadeAnalyticsHub() {
    if (KVOAnalytics::installed() == this) KVOAnalytics::install(nullptr);
}

void FacadeAnalyticsHub::onAwake() {
    GCAnalytics::onAwake();
    KVOAnalytics::install(this);
}

GCAnalytics* FacadeAnalyticsHub::ofFacade() { return dynamic_cast<GCAnalytics*>(KVO::analytics()); }

void FacadeAnalyticsHub::install() {
    KVOAnalyticsHub::setFactory([] { return std::make_unique<FacadeAnalyticsHub>(); });
}

void FacadeAnalyticsHub::uninstall() { KVOAnalyticsHub::setFactory({}); }
