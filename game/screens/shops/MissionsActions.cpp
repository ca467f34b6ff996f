/*
 * Builds the list of missions that exist in the current world and shows them as rows of level
 * cells. onAwake fills objArray with mission ids once, onShowUpdate reorders it by what can be
 * claimed, and OnCreateButton maps a grid position to a mission through it. A row passes its
 * mission and the view on to its cells, and a successful claim in a cell calls onShowUpdate again,
 * which moves the missions to their new places.
 */
#include "game/screens/shops/MissionsActions.h"

#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/shops/ShopSlot.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/screens/shops/ShopsGame.h"
#include "game/state/Config.h"
#include "game/state/EventSpendOn.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "game/state/rules/MissionLogic.h"
#include "game/state/rules/RewardLogic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <string>

MULVER_REGISTER_COMPONENT(OneMission4LevelsScript)
MULVER_REGISTER_COMPONENT(MissionsActions)

namespace {

constexpr int MISSIONS = 40;

} // namespace

// The claim button sits under the claim mark; a press that finds the level not complete (a stale row) or
// already claimed gives nothing.

void OneMission4LevelsScript::describe(platform::Describe<OneMission4LevelsScript>& d) {
    d.field("missions", &OneMission4LevelsScript::missions);
}

void OneMission4LevelsScript::initButton() {
    // The cast gives null under another kind of parent; the cells still work then, but a claim
    // does not reorder the list.
    auto* view = dynamic_cast<MissionsActions*>(parentUI);
    for (std::size_t i = 0; i < missions.size(); ++i)
        if (auto* cell = missions[i].get()) {
            cell->levelID = int(i);
            cell->typeMission = missionOf(btnID);
            cell->parentView = view;
            // Sets only the cell's state and target; the progress text and claim mark come from
            // checkMission, which refresh calls.
            cell->refreshViewForMission();
        }
}

void OneMission4LevelsScript::refresh() {
    for (auto& ref : missions)
        if (auto* cell = ref.get()) cell->checkMission();
}

void MissionsActions::describe(platform::Describe<MissionsActions>& d) {
    describeList(d);
    d.field("scrollView", &MissionsActions::scrollView);
    d.handler("onClickedInfo", &MissionsActions::onClickedInfo).handler("goUp", &MissionsActions::goUp);
}

void MissionsActions::sortMissions(std::vector<int>& types) {
    std::vector<std::pair<int, bool>> keyed;
    // Claimability is worked out once per mission before sorting, because the check reads the save
    // and would otherwise run again for the comparisons.
    for (int type : types)
        keyed.emplace_back(type, MissionsButtonScript::canCloseTaskChecker(nullptr, missionOf(type)));
    // With missions 1 to 4 of which 2 and 4 are claimable, the result is 2, 4, 3, 1.
    std::ranges::sort(keyed, [](const auto& x, const auto& y) {
        if (x.second != y.second) return x.second;
        return x.second ? x.first < y.first : x.first > y.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) types[i] = keyed[i].first;
}

void MissionsActions::onAwake(KVOData*) {
    objArray.clear();
    const int world = shop_slot::world();
    // Depth and gold have icons of their own and are kept in every world; another mission is
    // listed only if this world has a mineral sprite for it. The list is filled before createGrid
    // because getCountOfGrid reports its size.
    for (int type = 0; type < std::min(maxSize, MISSIONS); ++type)
        if (MissionsButtonScript::isDepth(type) || MissionsButtonScript::isGold(type) ||
            !ShopSprites::mineral(type, world).empty())
            objArray.push_back(type);
    createGrid();
}

void MissionsActions::onShowUpdate() {
    // The order must be settled before the grid refresh, since positions are looked up in this
    // list.
    sortMissions(objArray);
    refreshGrid();
}

void MissionsActions::onHide() { object().setActive(false); }

void MissionsActions::OnCreateButton(KVOButtonBaseScript& newButton, int position) {
    if (position < 0 || position >= int(objArray.size())) return;
    newButton.initAs(objArray[std::size_t(position)], this);
    newButton.refresh();
}

void MissionsActions::onClickedInfo() {
    ShopsGame::get().showInfoDialog("info_missions_hint", "info_missions", ShopSprites::mission(0));
}

void MissionsActions::goUp() {
    if (auto* view = scrollView.get()) view->resetPosition();
}
