/*
 * Fills one cell from a WikiData entry, depending on whether the config says the player has found
 * it. Both branches write all three widgets, because a recycled row may still show another entry,
 * and a missing widget is skipped.
 */
#include "game/screens/menu/WikiMineralScript.h"

#include "framework/localization/KVOLoc.h"
#include "game/state/Config.h"
#include "game/state/RuvOruz.h"
#include "game/state/media/FactorySpriteManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(WikiMineralScript)

void WikiMineralScript::describe(platform::Describe<WikiMineralScript>& d) {
    d.field("tvTitle", &WikiMineralScript::tvTitle)
        .field("spriteImage", &WikiMineralScript::spriteImage)
        .field("tvPrice", &WikiMineralScript::tvPrice);
}

void WikiMineralScript::createWikiMineral(const WikiData& entry) {
    const Config* config = RuvOruz::cf();
    // Without a config the entry counts as not found.
    const bool found = config && config->checkIfMineralWasFoundForMainMenu(entry.mineralID, entry.worldID);
    if (!found) {
        const std::string unknown = KVOLoc::Get("wiki_title_unknown");
        if (tvTitle) tvTitle->setText(unknown);
        if (tvPrice) tvPrice->setText(unknown);
        const FactorySpriteManager* sprites = FactorySpriteManager::factory();
        // Without a sprite factory the picture gets an empty name, so the previous entry's picture
        // is not kept.
        if (spriteImage) spriteImage->sprite = sprites ? sprites->fieldTexture : platform::SpriteName();
        return;
    }
    if (tvTitle) tvTitle->setText(entry.getName());
    if (tvPrice) tvPrice->setText(std::to_string(entry.getValue()));
    if (spriteImage) spriteImage->sprite = platform::SpriteName(entry.getImage());
}
