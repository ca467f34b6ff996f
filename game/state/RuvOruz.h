#pragma once

#include "framework/facade/KVO.h"
#include "platform/core/Math.h"

#include <memory>
#include <mutex>

class GameSaveData;

/// The game's facade: the active slot, the lock around cell writes and the flags the world shares.
class RuvOruz : public KVO {
    MULVER_COMPONENT(RuvOruz, KVO)
public:
    static constexpr platform::Vec2 worldBoxSize{1.28f, 1.28f};
    static constexpr platform::Vec2 halfWorldBoxSize{0.64f, 0.64f};
    static inline bool isBossMode = false;
    static inline bool isUserFrozen = false;
    static inline bool blockControllAfterHit = false;

    RuvOruz();
    ~RuvOruz() override;

    /// The facade as the game's; null without one.
    static RuvOruz* get();
    /// The active slot, created empty on first use; null without a facade.
    static GameSaveData* game();

    std::unique_ptr<GameSaveData> newGameData;
    /// Held by the cell gateway around one stored byte, its row mark and its progress note.
    std::mutex lockThis;
    /// Set by every stored cell change; the save schedule takes it from here.
    bool hasDigProgress = false;

    void markDigProgress();
};
