/*
 * Turns page names into addresses from the account settings and hands the non-empty ones to the
 * link hook. A missing section or entry, or one of the wrong type, ends as an empty string, which
 * open ignores.
 */
#include "game/screens/menu/MenuLinks.h"

#include "framework/facade/KVO.h"
#include "game/state/EventSpendOn.h"
#include "game/state/RuvOruz.h"
#include "game/state/RuvOruzHooks.h"
#include "platform/services/AccountSettings.h"

std::string MenuLinks::address(const std::string& name) {
    const auto& settings = platform::AccountSettings::current();
    if (name == STORE_PAGE) return settings.storePageLink;
    const auto section = settings.otherSections.find("menuLinks");
    if (section == settings.otherSections.end() || !section->is_object()) return {};
    const auto entry = section->find(name);
    return entry != section->end() && entry->is_string() ? entry->get<std::string>() : std::string();
}

void MenuLinks::open(const std::string& name) {
    const std::string link = address(name);
    if (!link.empty()) RuvOruz::hooks().openLink(link);
}

void MenuLinks::likeUs() {
    const std::int32_t gift = KVO::settingsGet(LIKE_US_GIFT_KEY, std::int32_t(LIKE_US_GIFT));
    if (gift > 0) {
        RuvOruz::addDiamonds(gift, EventSpendOn::Spend_Other);
        if (RuvOruz* game = RuvOruz::get()) game->saveConfig();
        // Zeroed after the diamonds are added and saved. The stored 0 is what stops a second gift,
        // since an absent preference reads as 30; deleting the key would offer the gift again.
        KVO::settingsSave(LIKE_US_GIFT_KEY, std::int32_t(0));
    }
    open(LIKE_US);
}
