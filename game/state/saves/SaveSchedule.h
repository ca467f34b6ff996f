#pragma once

#include "game/state/saves/SaveAction.h"

#include <string_view>

/// When the game writes its files. It batches dig changes into one save at most every 20 seconds, holds dig
/// progress back during a running dig for up to 40 seconds, and raises one warning per run of two or more
/// failed saves. Times are unscaled seconds since start.
class SaveSchedule {
public:
    static constexpr float DIG_SAVE_INTERVAL = 20.0f;
    static constexpr float LONGEST_DIG_WAIT = 40.0f;
    static constexpr int FAILURES_BEFORE_WARNING = 2;

    bool hasDigProgress = false;
    bool isSaveRequested = false;
    float lastSaveTime = 0;
    int failuresInARow = 0;
    bool isFailureWarningDue = false;

    void markDigProgress() { hasDigProgress = true; }
    void requestSaveNow() { isSaveRequested = true; }
    bool hasUnsavedChanges() const { return hasDigProgress || isSaveRequested; }

    /// The cheap per-frame test.
    bool shouldSave(float now) const;
    SaveAction getAction(float now, bool isInBackground, bool hasActiveSlot, bool isMainMenu, bool isDigging) const;
    void onSaved(float now);
    /// The unsaved change stays pending as dig progress, so the next try comes after the interval.
    void onSaveFailed(float now);
    bool takeFailureWarning();
    /// A write of the configuration alone waits, in a game, for the save of a change still unsaved: that save
    /// writes the slot first, so the configuration is never a save ahead of the slot.
    bool shouldDeferConfigSave(bool hasActiveSlot, bool isMainMenu) const;
    bool shouldSaveBeforeBackground(bool hasActiveSlot) const;
    /// Money and diamond changes other than from digging are saved at once.
    static bool isSavedStraightAway(std::string_view earnOrSpendOn);
};
