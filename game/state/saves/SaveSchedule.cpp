/*
 * Keeps a dirty flag for digging, a flag for an explicit request and the time of the last attempt,
 * and turns them into a SaveAction. The caller asks getAction what to write, then reports back
 * through onSaved or onSaveFailed, which restart the interval.
 */
#include "game/state/saves/SaveSchedule.h"

#include "game/state/EventSpendOn.h"

bool SaveSchedule::shouldSave(float now) const {
    if (isSaveRequested) return true;
    return hasDigProgress && now - lastSaveTime >= DIG_SAVE_INTERVAL;
}

SaveAction SaveSchedule::getAction(float now, bool isInBackground, bool hasActiveSlot, bool isMainMenu,
                                   bool isDigging) const {
    if (isInBackground) return SaveAction::None;
    if (!isSaveRequested) {
        if (!hasDigProgress) return SaveAction::None;
        const float elapsed = now - lastSaveTime;
        // With the last attempt at 100, nothing is due at 119; at 125 a save is due unless a dig
        // is running, which can hold it back until 140. An explicit request skips both waits.
        if (elapsed < DIG_SAVE_INTERVAL) return SaveAction::None;
        if (isDigging && elapsed < LONGEST_DIG_WAIT) return SaveAction::None;
    }
    if (!hasActiveSlot || isMainMenu) return SaveAction::ConfigOnly;
    return SaveAction::Everything;
}

void SaveSchedule::onSaved(float now) {
    hasDigProgress = false;
    isSaveRequested = false;
    isFailureWarningDue = false;
    lastSaveTime = now;
    failuresInARow = 0;
}

void SaveSchedule::onSaveFailed(float now) {
    // Must run before the request is cleared, or the failed change would be forgotten.
    hasDigProgress = hasDigProgress || isSaveRequested;
    isSaveRequested = false;
    lastSaveTime = now;
    ++failuresInARow;
    // Equality keeps the third and later failures from raising the warning again once it was
    // taken.
    if (failuresInARow == FAILURES_BEFORE_WARNING) isFailureWarningDue = true;
}

bool SaveSchedule::takeFailureWarning() {
    const bool due = isFailureWarningDue;
    isFailureWarningDue = false;
    return due;
}

bool SaveSchedule::shouldDeferConfigSave(bool hasActiveSlot, bool isMainMenu) const {
    return hasUnsavedChanges() && hasActiveSlot && !isMainMenu;
}

bool SaveSchedule::shouldSaveBeforeBackground(bool hasActiveSlot) const {
    return hasActiveSlot && (hasDigProgress || isSaveRequested);
}

bool SaveSchedule::isSavedStraightAway(std::string_view earnOrSpendOn) {
    return earnOrSpendOn != EventSpendOn::Earn_Digged && earnOrSpendOn != EventSpendOn::Earn_Treasure;
}
