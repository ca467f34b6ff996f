#include "game/screens/rewards/GlobalRewardBtnScript.h"

#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

MULVER_REGISTER_COMPONENT(GlobalRewardBtnScript)

namespace {

/// The rewards name their icons by the game's short names; these are the sprites that draw them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> ICON_SPRITES{{
    {"action_2", "icons/item_medkit"},
    {"action_11", "icons/item_fuel"},
    {"action_4", "icons/item_teleport"},
    {"action_1", "icons/item_bomb_small"},
    {"action_0", "icons/item_bomb_huge"},
    {"action_5", "icons/item_wooden_holder"},
    {"diament", "ui/diamond_small"},
    {"ico_money", "ui/coin"},
}};

} // namespace

std::string GlobalRewardBtnScript::spriteFor(const std::string& icon) {
    for (const auto& [name, sprite] : ICON_SPRITES)
        if (icon == name) return std::string(sprite);
    return icon;
}

void GlobalRewardBtnScript::describe(platform::Describe<GlobalRewardBtnScript>& d) {
    d.field("icoSprite", &GlobalRewardBtnScript::icoSprite).field("tvCount", &GlobalRewardBtnScript::tvCount);
}

void GlobalRewardBtnScript::attachValues(std::int64_t amount, const std::string& spriteID) {
    // Rewards are never negative; a negative amount shows as 0 rather than as a huge unsigned number.
    if (platform::Label* label = tvCount.get())
        label->setText(RuvOruz::showMoney(std::uint64_t(std::max<std::int64_t>(amount, 0))));
    if (platform::UISprite* sprite = icoSprite.get()) sprite->setSprite(spriteFor(spriteID));
}
