#include "framework/facade/KVO.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/logging/KVOConst.h"
#include "framework/scene/KVOGameSceneController.h"
#include "framework/threads/KVOBaseThread.h"
#include "tests/support/TestState.h"

#include <chrono>
#include <thread>

namespace {

// A worker an earlier test started (a connectivity probe behind a shop panel, say) would log and set flags
// inside the next test: it gets a few seconds to end first.
const testing_support::BeforeEachTest workers([] {
    for (int i = 0; i < 5000 && KVOBaseThread::running() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
});

// The preference store and save folder of an earlier test lie in its data folder, which is gone with it: the
// next store is made again where the next test puts its data.
const testing_support::BeforeEachTest preferences([] {
    KVOPrefs::install(nullptr, {});
    KVOConst::gameSavePath.clear();
    KVO::setPersistentDataPath({});
});

// Whatever a test loaded, the next one starts without a text table, as the game does before its language step.
const testing_support::BeforeEachTest localization([] {
    KVOLocalization::clear();
    KVOConst::localizableString.clear();
    KVOConst::localizableBytes.clear();
});

// The state of play is one static of the scene controller: every test starts before any game began.
const testing_support::BeforeEachTest gameState([] {
    KVOGameSceneController::mainGameState = KVOGameStatus::GameUnstarted;
});

} // namespace
