#pragma once

#include "framework/gui/KVOGridGuiPanelInterface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Label;
}

/// The achievements and leaderboard screens of the game services kept on this machine: the unlocked
/// achievements by name, or the best score of every leaderboard.
class GameServicesPanel : public TulvoGridPanel {
    MULVER_COMPONENT(GameServicesPanel, TulvoGridPanel)
public:
    static constexpr const char* templatePath = "NEWUI/GameServicesPanel";
    static constexpr const char* panelName = "GameServicesPanel";
    /// Rows the frame holds; later unlocks are counted in the summary line only.
    static constexpr int MAX_ROWS = 12;

    struct Board {
        std::string nameKey;
        std::optional<std::int64_t> best;
    };

    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::Label> tvSummary;
    std::vector<std::string> rows;

    static void describe(platform::Describe<GameServicesPanel>& d);

    static GameServicesPanel* create();
    /// Shows the named achievements of these game-service ids; unknown ids are counted but not named.
    void showAchievements(const std::vector<std::string>& unlockedIds);
    void showLeaderboards(const std::vector<Board>& boards);

    /// The text key of an achievement's name, empty for an id that is not the game's.
    static std::string achievementNameKey(const std::string& achievementId);

    void onShowUpdate() override;
    void OnCreateButton(platform::SceneObject& newButton, int position) override { fill(newButton, position); }
    void OnUpdateButton(platform::SceneObject& updateButton, int position) override { fill(updateButton, position); }
    using KVOGridGuiPanelInterface::OnUpdateButton;

private:
    void fill(platform::SceneObject& row, int position);
    void present(const std::string& titleKey, std::string summary);

    bool raised_ = false;
};
