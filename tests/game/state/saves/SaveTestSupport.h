#pragma once

#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "game/state/GameSaveData.h"
#include "platform/core/Random.h"
#include "platform/device/GuidSource.h"

#include "tests/support/LogCapture.h"

#include <cstdint>
#include <string>

namespace saves_test {

/// The logger prints nothing in the release build, so expected lines are looked for only outside it.
inline bool wasLogged(std::string_view fragment) { return KVOConst::isRelease || testing_support::logged(fragment); }
inline int expectedCount(int count) { return KVOConst::isRelease ? 0 : count; }

/// A playable slot of world 0, generated once from a fixed seed; each call gives a fresh copy.
inline GameSaveData playableSlot() {
    static const GameSaveData slot = [] {
        platform::Random random;
        random.seed(7);
        GameSaveData save;
        save.restartGame(0, random);
        return save;
    }();
    GameSaveData copy = slot;
    copy.worldParts.reset();
    return copy;
}

inline std::uint8_t& cell(GameSaveData& save, int x, int y) {
    return (*(*save.activeFieldArray)[std::size_t(x)])[std::size_t(y)];
}

/// Numbered GUIDs, so that world ids differ and repeat between runs.
class CountingGuids : public platform::GuidSource {
public:
    std::string next() override {
        char text[40];
        std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012llx", ++count_, 0x5a5a5a5aULL);
        return text;
    }

private:
    unsigned count_ = 0;
};

} // namespace saves_test
