/*
 * Drives one level cell of a mission, from choosing its appearance to paying out its reward.
 * refreshViewForMission picks one of four states from the save slot, and checkMission adds
 * progress and the claim mark when the cell is open. onFinishMission checks everything again
 * before it records the claim, then rolls the rewards and has the parent view reorder. Progress is
 * measured for the mission's next unpassed level and not for the cell's own, so the claim also
 * requires the two to be equal.
 */
#include "game/screens/shops/MissionsButtonScript.h"

#include "framework/localization/KVOLoc.h"
#include "framework/logging/KVOLogController.h"
#include "game/screens/shops/MissionsActions.h"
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

MULVER_REGISTER_COMPONENT(MissionsButtonScript)

namespace {

// Levels count from 0, so a mission has levels 0 to 3, and the last has no arrow because no cell
// follows it.
constexpr int LAST_LEVEL = 3;
constexpr int FOUND_COUNTS = 50;

// Covers all ids from the first treasure mission upwards, so refreshViewForMission tests gold and
// depth before it.
bool isTreasure(int type) { return type >= missionId(MissionType::mission_tresure_0); }

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void show(const platform::Ref<platform::SceneObject>& object, bool on) {
    if (auto* o = object.get()) o->setActive(on);
}

} // namespace

bool MissionsButtonScript::isDepth(int type) { return type == missionId(MissionType::mission_deep); }
bool MissionsButtonScript::isGold(int type) { return type == missionId(MissionType::mission_gold); }

void MissionsButtonScript::describe(platform::Describe<MissionsButtonScript>& d) {
    d.field("parentRenderer", &MissionsButtonScript::parentRenderer)
        .field("arrowNext", &MissionsButtonScript::arrowNext)
        .field("icoOk", &MissionsButtonScript::icoOk)
        .field("missionDesc", &MissionsButtonScript::missionDesc)
        .field("tvTitle", &MissionsButtonScript::tvTitle)
        .field("tvProgress", &MissionsButtonScript::tvProgress)
        .field("missionIco", &MissionsButtonScript::missionIco)
        .field("taskOpen", &MissionsButtonScript::taskOpen)
        .field("taskClosed", &MissionsButtonScript::taskClosed)
        .field("taskHide", &MissionsButtonScript::taskHide);
    d.handler("onFinishMission", &MissionsButtonScript::onFinishMission);
}

bool MissionsButtonScript::canCloseTaskChecker(platform::Label* label, MissionType type) {
    GameSaveData* slot = shop_slot::slot();
    if (!slot) return false;
    // A slot without mineral counts gets a zeroed list here, so even a plain check can write to
    // the save data.
    if (!slot->activeTotalMinerals) slot->activeTotalMinerals = std::vector<std::int16_t>(FOUND_COUNTS);
    const int level = Config::getNextMissionForType(*slot, type);
    const auto progress = MissionLogic::tryGetProgress(*slot, type, level);
    // No progress for this level means nothing to claim, and the label keeps its old text.
    if (!progress) return false;
    if (label) {
        // One line, have over need, as every other card: the two sums stacked read as two figures, not progress.
        if (isGold(missionId(type)))
            label->setText(RuvOruz::showMoney(std::uint64_t(std::max(0, progress->have))) + "/" +
                           RuvOruz::showMoney(std::uint64_t(std::max(0, progress->need))));
        else
            label->setText(std::to_string(progress->have) + "/" + std::to_string(progress->need));
    }
    // Reaching the target exactly is enough: 9/10 is not claimable, while 10/10 and 12/10 are.
    return progress->have >= progress->need;
}

void MissionsButtonScript::showClaimed() {
    // Also the guard that makes onFinishMission ignore further presses on this cell.
    missionIsDone = true;
    if (parentRenderer) parentRenderer->color = platform::Color::white();
    show(arrowNext, levelID != LAST_LEVEL);
    show(taskHide, false);
    show(taskClosed, true);
    show(taskOpen, false);
}

void MissionsButtonScript::showLocked() {
    missionIsDone = false;
    if (parentRenderer) parentRenderer->color = platform::Color::white();
    show(arrowNext, false);
    show(taskClosed, false);
    show(taskOpen, false);
    show(taskHide, true);
}

void MissionsButtonScript::showNotYetAvailable() {
    missionIsDone = false;
    show(taskHide, true);
    // Hiding the first child of the cover sets this state apart from the locked one, which shows
    // the cover whole.
    if (auto* hide = taskHide.get(); hide && hide->childCount() > 0) hide->child(0).setActive(false);
    show(arrowNext, false);
    show(taskClosed, false);
    show(taskOpen, false);
}

bool MissionsButtonScript::refreshViewForMission() {
    GameSaveData* slot = shop_slot::slot();
    if (!slot) return false;
    const int type = missionId(typeMission);
    const int next = Config::getNextMissionForType(*slot, typeMission);
    // Undoes what showNotYetAvailable did, because the same cell is redrawn for different missions
    // and states.
    if (auto* hide = taskHide.get(); hide && hide->childCount() > 0) hide->child(0).setActive(true);
    // Tested first, so a claimed level stays claimed whatever the later checks would say.
    if (Config::checkIfMissionIsPassed(*slot, typeMission, levelID)) {
        showClaimed();
        return false;
    }
    // Only the first level shows the lock for a mineral not found yet; the later levels of that
    // mission fall through to the next check. Depth and gold have no mineral to find.
    if (levelID == 0 && !isDepth(type) && !isGold(type) && !shop_slot::mineralFound(type)) {
        showLocked();
        return false;
    }
    // With next at 1, level 1 passes on to the open state while levels 2 and 3 stop here.
    if (next < levelID) {
        showNotYetAvailable();
        return false;
    }
    missionIsDone = false;
    if (parentRenderer) parentRenderer->color = platform::Color::white();
    show(arrowNext, false);
    show(taskClosed, false);
    show(taskHide, false);
    show(taskOpen, true);
    show(icoOk, false);
    if (tvTitle) tvTitle->setText("LvL " + std::to_string(levelID + 1));
    const auto progress = MissionLogic::tryGetProgress(*slot, typeMission, levelID);
    // Without progress data the cell still opens, with a target of 0.
    const int target = progress ? progress->need : 0;
    std::string icon;
    std::string text;
    if (isGold(type)) {
        icon = ShopSprites::mission(1);
        text = KVOLoc::Get("mission_mineral") + "\n" + RuvOruz::showMoney(std::uint64_t(std::max(0, target))) + " \n" +
               KVOLoc::Get("mission_collect");
    } else if (isDepth(type)) {
        icon = ShopSprites::mission(0);
        text = KVOLoc::Get("mission_dig_deep") + " " + std::to_string(target);
    } else if (isTreasure(type)) {
        icon = ShopSprites::mineral(type, shop_slot::world());
        text =
            KVOLoc::Get("mission_mineral") + "\n" + std::to_string(target) + " " + KVOLoc::Get("mission_tresure_level");
    } else {
        icon = ShopSprites::mineral(type, shop_slot::world());
        text = KVOLoc::Get("mission_mineral") + "\n" + std::to_string(target) + " " + shop_slot::mineralName(type);
    }
    // A translated piece may bring its own line break next to one added above; the pair is reduced
    // to one to avoid a blank line.
    replaceAll(text, "\n\n", "\n");
    if (missionIco) missionIco->setSprite(icon);
    if (missionDesc) missionDesc->setText(text);
    return true;
}

bool MissionsButtonScript::checkMission() {
    // An exception is logged and counts as not claimable, so one failing cell does not stop the
    // row's loop over the others.
    try {
        if (!refreshViewForMission()) return false;
        // Reached only for an open cell, so the label is not written for claimed, locked or
        // unavailable ones.
        if (canCloseTaskChecker(tvProgress.get(), typeMission)) {
            show(icoOk, true);
            return !missionIsDone;
        }
        show(icoOk, false);
    } catch (...) { KVOLogController::logexc(std::current_exception(), "MissionsButtonScript.checkMission"); }
    return false;
}

void MissionsButtonScript::onFinishMission() {
    GameSaveData* slot = shop_slot::slot();
    // The state is read afresh because the cell may be out of date: the claim goes through only if
    // it is not done, is the mission's next level and has met its target.
    if (!slot || missionIsDone || Config::getNextMissionForType(*slot, typeMission) != levelID ||
        !canCloseTaskChecker(nullptr, typeMission))
        return;
    showClaimed();
    // Stores the number of levels passed, so claiming level 2 records 3. The reward roll takes the
    // same one-based number.
    Config::setPassedMissionForType(*slot, typeMission, levelID + 1);
    // The claim is saved before the rewards are rolled and shown, so the level is already recorded
    // as passed by then.
    if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
    auto rewards = RewardLogic::rollMissionRewards(levelID + 1);
    ShopsGame& shops = ShopsGame::get();
    shops.playSound("mission_success");
    shops.showRewards(EventSpendOn::Earn_ClaimedReward, std::move(rewards), true);
    // Comes last, since reordering the list may give this cell's row to another mission.
    if (auto* view = parentView.get()) view->onShowUpdate();
}
