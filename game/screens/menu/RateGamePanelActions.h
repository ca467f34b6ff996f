#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

#include <cstdint>

/// Rating the game: the rule that lets the main menu start the platform's rating flow at most once every
/// 31 hours until the player rated, the flow itself, and the panel that offers it.
class RateGamePanelActions : public TulvoPanel {
    MULVER_COMPONENT(RateGamePanelActions, TulvoPanel)
public:
    static void describe(platform::Describe<RateGamePanelActions>& d);

    static constexpr std::int64_t RATE_INTERVAL_SECONDS = 31 * 3600;

    static RateGamePanelActions* create();

    /// Whether the flow may start now; the first call only stamps the time, and a yes stamps it again.
    static bool canOpenDialog();
    static void showRate();

    void onClickedRate();
    void onClickClose() override;
};
