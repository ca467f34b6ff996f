/*
 * Tests that the screen is active in the hierarchy both when the wait is requested and when it
 * ends, so hiding the screen in between drops the step.
 */
#include "game/screens/menu/MenuDelay.h"

#include "framework/facade/KVO.h"
#include "framework/threads/KVOThread.h"

void MenuDelay::after(KVOBehaviour& screen, std::int32_t milliseconds, std::function<void()> step) {
    if (!screen.object().activeInHierarchy()) return;
    platform::Ref<KVOBehaviour> host(&screen);
    KVOThread::onPostStart(KVO::instance(), milliseconds, [host, step = std::move(step)] {
        if (host && host->object().activeInHierarchy()) step();
    });
}
