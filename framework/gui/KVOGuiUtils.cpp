/*
 * Defers work through the facade and resets scroll views with it, checking object lifetimes when
 * the work runs.
 */
#include "framework/gui/KVOGuiUtils.h"

#include "framework/facade/KVO.h"
#include "framework/threads/KVOThread.h"
#include "platform/ui/ScrollView.h"

void KVOGuiUtils::runLaterIfAlive(platform::Component& target, std::int32_t ms, std::function<void()> action) {
    KVO* facade = KVO::instance();
    if (!facade) return;
    KVOThread::onPostStart(facade, ms,
                           [alive = platform::Ref<platform::Component>(&target), action = std::move(action)] {
                               if (alive) action();
                           });
}

void KVOGuiUtils::resetScrollView(platform::Component* host, platform::ScrollView* scrollMain) {
    if (!host || !scrollMain) return;
    auto reset = [scroll = platform::Ref<platform::ScrollView>(scrollMain)] {
        if (!scroll) return;
        scroll->resetPosition();
        scroll->updatePosition();
    };
    if (host->isActiveAndEnabled()) reset();
    // Scheduled even for an inactive host. The host is checked by runLaterIfAlive and the scroll
    // view by reset, as either may go first.
    runLaterIfAlive(*host, 100, reset);
}
