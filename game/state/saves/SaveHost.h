#pragma once

#include <string>

/// What saving asks of the game facade and its dialogs; the facade fills it.
class SaveHost {
public:
    virtual ~SaveHost() = default;

    /// The per-day allowance of the denied-access dialog, counted under "error_UnauthorizedAccessException"
    /// (at most twice a day).
    virtual bool canShowAccessDeniedDialog() = 0;
    virtual void countAccessDeniedDialog() = 0;
    /// The game's OK-only dialog; its button only closes it.
    virtual void showOKDialog(const std::string& text, const std::string& title) = 0;
};
