/*
 * Gives the monetisation tests a running facade whose outward effects are recorded instead of
 * carried out. Grants and saves land in RecordingGame, analytics calls in RecordingHub, and tests
 * compare those records after stepping frames. The fixture installs both recorders and the content
 * loader for the whole process and takes them out again when it ends, so one test at a time can
 * use it. It also offers a check of the drawing order between two panels and a way to step long
 * stretches of time.
 */
#pragma once

#include "framework/logging/KVOLogController.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/ContentLoader.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "services/analytics/KVOAnalytics.h"
#include "services/purchases/GameGrants.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/SinkLines.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// What the game facade would have been asked to do.
struct RecordingGame : GameGrants {
    // Tests write some of these fields to set what the game reports, such as consent, sessionStart
    // and purchaseCount, and read others, such as diamonds, to see what was granted.
    std::int32_t diamonds = 0;
    std::int64_t money = 0;
    bool adsRemoved = false;
    std::int32_t purchaseCount = 0;
    std::int64_t sessionStart = 0;
    std::int32_t consent = 0;
    int saves = 0;
    int configSaves = 0;
    int trackingAllowed = 0;
    int specialPackRefreshes = 0;
    std::int32_t sceneIndex = 2;
    std::vector<PurchaseReward> confirmations;
    std::vector<std::string> labels;

    void addDiamonds(std::int32_t amount, std::string_view label) override {
        diamonds += amount;
        labels.emplace_back(label);
    }
    void grantPurchasedMoney(std::int64_t amount) override { money += amount; }
    bool isAdsRemoved() const override { return adsRemoved; }
    void setAdsRemoved() override { adsRemoved = true; }
    std::int32_t purchases() const override { return purchaseCount; }
    void setPurchases(std::int32_t count) override { purchaseCount = count; }
    void saveEvenInBackground() override { ++saves; }
    void saveConfig() override { ++configSaves; }
    std::int64_t currentSessionStart() const override { return sessionStart; }
    std::int32_t consentStatus() const override { return consent; }
    void setTrackingAllowed() override { ++trackingAllowed; }
    std::int32_t activeSceneIndex() const override { return sceneIndex; }
    void refreshSpecialPacks() override { ++specialPackRefreshes; }
    void showGrantedPurchase(const PurchaseReward& reward) override { confirmations.push_back(reward); }
};

/// An analytics hub that keeps what it was sent.
struct RecordingHub : KVOAnalytics {
    struct Event {
        std::string name;
        KVOAnalyticsFields fields;
    };
    std::vector<Event> events;
    void track(const std::string& name, const std::optional<std::string>&, std::int32_t) override {
        // The other two arguments are dropped, so an event recorded here has empty fields and can
        // be checked by name only.
        events.push_back({name, {}});
    }
    void trackCustom(const std::string& name, const KVOAnalyticsFields& fields) override {
        events.push_back({name, fields});
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const Event& e : events) n += e.name == name;
        return n;
    }
};

/// A facade with the game's content and a UI root, the game's hooks and an analytics hub recorded.
struct MonetisationFixture : ServicesFixture {
    std::shared_ptr<RecordingGame> game = std::make_shared<RecordingGame>();
    RecordingHub hub;
    testing_support::SinkLines log;
    std::unique_ptr<platform::ContentLoader> content;
    std::unique_ptr<platform::SpriteLibrary> sprites;

    MonetisationFixture() {
        platform::UIRoot::setScreenSize(1024, 768);
        platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
        content = std::make_unique<platform::ContentLoader>(MULVER_SOURCE_CONTENT_DIR);
        sprites = std::make_unique<platform::SpriteLibrary>(std::string(MULVER_SOURCE_CONTENT_DIR) + "/sprites");
        KVO::setContentLoader(content.get());
        GameGrants::install(game);
        KVOAnalytics::install(&hub);
        frame();
    }
    ~MonetisationFixture() override {
        // The facade and the analytics hold plain pointers to members of this fixture, so they are
        // cleared in the destructor's body, while hub and content still exist.
        KVOAnalytics::install(nullptr);
        GameGrants::install(nullptr);
        KVO::setContentLoader(nullptr);
    }

    /// Whether the UI root draws every widget of `top` after every widget of `below`.
    static bool drawnAbove(const platform::SceneObject& top, const platform::SceneObject& below) {
        const auto placed = platform::UIRoot::last()->placedWidgets();
        auto within = [](const platform::Widget& widget, const platform::SceneObject& panel) {
            return &widget.object() == &panel || widget.object().isChildOf(panel);
        };
        // The last place taken by `below` must come before the first taken by `top`. With `below`
        // at 0 and 3 and `top` at 4 and 5, 3 < 4 gives true; with `top` at 2 and 5 it is false,
        // since one of its widgets is covered. If `top` has no placed widget, firstTop stays at
        // placed.size() and the answer is false.
        std::size_t lastBelow = 0, firstTop = placed.size();
        for (std::size_t i = 0; i < placed.size(); ++i) {
            if (within(*placed[i].widget, below)) lastBelow = i;
            if (within(*placed[i].widget, top)) firstTop = std::min(firstTop, i);
        }
        return firstTop < placed.size() && lastBelow < firstTop;
    }

    /// Steps real time in frames of at most a quarter second.
    void advance(float seconds) {
        while (seconds > 0) {
            // Small steps let timers expire one after another as in play, not all in one huge
            // frame. For 0.6 s the frames are 0.25, 0.25 and about 0.1 s. The manual clock is
            // moved separately, through clock->advance.
            const float step = seconds < 0.25f ? seconds : 0.25f;
            frame(step);
            seconds -= step;
        }
    }
};
