#pragma once

/// What the font manager asks of a localized label's component (the GUI toolkit's localized-label component
/// implements it beside its label): put its text in again after a language change.
class KVOLocalizedLabel {
public:
    virtual ~KVOLocalizedLabel() = default;

    /// Clears the text-set flag, so that the next `refreshText` puts the text in again.
    virtual void setNeedRefresh() = 0;
    virtual void refreshText() = 0;
};
