#pragma once

#include "framework/facade/KVOAnalyticsHub.h"
#include "services/analytics/KVOAnalytics.h"

/// The game's hub as the facade keeps it: made by the facade's hub factory, woken with it, and the installed hub
/// (`KVOAnalytics::installed`) from its wake-up until it goes.
class FacadeAnalyticsHub : public GCAnalytics, public KVOAnalyticsHub {
public:
    ~FacadeAnalyticsHub() override;

    void onAwake() override;
    void onStart() override { GCAnalytics::onStart(); }

    /// The facade's hub as the game's; null without a facade or with another kind of hub.
    static GCAnalytics* ofFacade();
    /// Makes the facade create this hub; `uninstall` stops it.
    static void install();
    static void uninstall();
};
