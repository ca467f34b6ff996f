/*
 * Shows the player's achievements or best scores as a list of text rows on one reusable panel.
 * Both entry points rebuild the rows first and then present them, since the grid takes its size
 * and texts from that list. Grid positions without a row are hidden.
 */
#include "services/game_services/GameServicesPanel.h"

#include "framework/localization/KVOLoc.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "services/StandInOverlay.h"
#include "services/game_services/GenAchievement.h"

#include <algorithm>

MULVER_REGISTER_COMPONENT(GameServicesPanel)

namespace {

/// The encyclopedia's index bands of the worlds, as the achievements use them.
constexpr int ICE_WORLD_FIRST_INDEX = 50;

// The offset makes the second band count from zero again: index 49 gives
// "achievement_new_mineral_49", 50 gives "world_0_mineral_0" and 53 gives "world_0_mineral_3".
std::string nameKeyForIndex(int index) {
    if (index >= ICE_WORLD_FIRST_INDEX) return "world_0_mineral_" + std::to_string(index - ICE_WORLD_FIRST_INDEX);
    return "achievement_new_mineral_" + std::to_string(index);
}

} // namespace

void GameServicesPanel::describe(platform::Describe<GameServicesPanel>& d) {
    d.field("tvTitle", &GameServicesPanel::tvTitle).field("tvSummary", &GameServicesPanel::tvSummary);
}

// The flag lives on the panel, so a panel handed out again isn't raised a second time. Null is
// returned when the panel can't be created.
GameServicesPanel* GameServicesPanel::create() {
    GameServicesPanel* panel = KVO::create<GameServicesPanel>(templatePath, panelName);
    // The platform's own screens cover the game's, the menu included.
    if (panel && !std::exchange(panel->raised_, true)) StandInOverlay::raise(panel->object());
    return panel;
}

// Compares ids against the table entry by entry; an empty result means the id is not in it.
std::string GameServicesPanel::achievementNameKey(const std::string& achievementId) {
    for (const GenAchievement::Entry& entry : GenAchievement::entries())
        if (GenAchievement::idFor(entry.key) == achievementId) return nameKeyForIndex(entry.index);
    return {};
}

// Ids without a name are skipped and the list stops growing at MAX_ROWS, but the summary counts
// every id passed in. Three ids, one of them unknown, give two rows and a summary starting its
// count at 3.
void GameServicesPanel::showAchievements(const std::vector<std::string>& unlockedIds) {
    rows.clear();
    for (const std::string& id : unlockedIds)
        if (const std::string key = achievementNameKey(id); !key.empty() && int(rows.size()) < MAX_ROWS)
            rows.push_back(KVOLoc::Get(key));
    const int total = int(GenAchievement::entries().size());
    std::string summary =
        KVOLoc::Get("services_unlocked") + " " + std::to_string(unlockedIds.size()) + " / " + std::to_string(total);
    if (unlockedIds.empty()) summary = KVOLoc::Get("services_nothing_yet");
    present("menu_achievements", std::move(summary));
}

// A board without a stored best shows "-", which keeps it apart from a real score of 0.
void GameServicesPanel::showLeaderboards(const std::vector<Board>& boards) {
    rows.clear();
    for (const Board& board : boards)
        rows.push_back(KVOLoc::Get(board.nameKey) + ":  " + (board.best ? std::to_string(*board.best) : "-"));
    present("menu_leaderboards", KVOLoc::Get("services_best_scores"));
}

// Either label may be absent from the template; the list is shown all the same.
void GameServicesPanel::present(const std::string& titleKey, std::string summary) {
    if (platform::Label* title = tvTitle.get()) title->setText(KVOLoc::Get(titleKey));
    if (platform::Label* line = tvSummary.get()) line->setText(std::move(summary));
    onShow();
    onShowUpdate();
}

// The grid is requested at no less than its present size, so going from five rows to three keeps
// the existing cells for reuse.
void GameServicesPanel::onShowUpdate() {
    const int count = int(rows.size());
    // Also with no rows: the grid hides its template row then.
    createGridWith(std::max(count, getCountOfGrid()), true);
    updateGridToCount(count);
    updateGrid();
    // One column sits in the middle; a second one starts when the first is full.
    if (platform::Grid* grid = gridPanel.get()) {
        // With maxPerLine 10 and cells 400 wide, 10 rows stay at x 0 and 11 rows move the grid to
        // x -200. A limit of 0 or less means a single column.
        const bool oneColumn = grid->maxPerLine <= 0 || count <= grid->maxPerLine;
        grid->object().setLocalPosition({oneColumn ? 0.f : -grid->cellWidth / 2, grid->object().localPosition().y});
    }
}

void GameServicesPanel::fill(platform::SceneObject& row, int position) {
    // Guards the index below, as the grid can hold more cells than there are rows.
    if (position >= int(rows.size())) {
        row.setActive(false);
        return;
    }
    if (platform::SceneObject* text = row.findChild("Text"))
        if (auto* label = text->get<platform::Label>()) label->setText(rows[std::size_t(position)]);
}
