/*
 * Builds what the language tests share: a fake game behind the widget hooks, a small text table
 * and a start-up panel wired by hand. Choices reach the game through the hooks or the language
 * applier, and both end in its updateLanguage. Load the table first, then build and show the
 * panel, and use buttons and click to act as the player. The table and the applier are global
 * state, so the destructor clears them for the next test.
 */
#pragma once

#include "framework/gui/language/KVOSmallLanguagePanelActions.h"
#include "framework/localization/KVOLocalization.h"
#include "framework/utils/KVOUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISprite.h"
#include "tests/framework/gui/WidgetFixture.h"

#include <string>
#include <vector>

namespace gui_test {

/// A text table of the given languages and the game's settings; the start-up language panel built as its
/// template would be: a grid and a template button with a label.
struct LanguageFixture : WidgetFixture {
    FakeGame game;

    LanguageFixture() {
        KVOWidgetHooks::install(&game);
        KVOUtils::setLanguageApplier([this](const std::string& language) { game.updateLanguage(language); });
    }
    // The applier holds a pointer to this fixture and must be dropped before the game member goes.
    ~LanguageFixture() override {
        KVOUtils::setLanguageApplier({});
        KVOLocalization::clear();
        KVOConst::localizableString.clear();
    }

    // Writes a header and one row with a filler per language: {"English", "Polski"} becomes
    // "Keys,English,Polski" and "logo_status,s,s". The old table is cleared first, so a test may
    // load a second one.
    void loadTable(const std::vector<std::string>& languages) {
        std::string csv = "Keys";
        for (const auto& language : languages) csv += "," + language;
        csv += "\nlogo_status,";
        for (std::size_t i = 0; i < languages.size(); ++i) csv += (i ? ",s" : "s");
        csv += "\n";
        KVOLocalization::clear();
        KVOConst::localizableString = csv;
        KVOLocalization::loadLocalization();
    }

    KVOSmallLanguagePanelActions& startPanel() {
        auto& o = object("StartLanguage");
        o.add<platform::UISprite>().size = {600, 400};
        auto& panel = o.add<TulvoStartLanguagePanel>();
        auto& grid = object("Grid", &o, true).add<platform::Grid>();
        auto& button = object("LanguageButton", &grid.object(), true);
        button.add<platform::UISprite>().size = {200, 60};
        button.add<platform::Button>();
        auto& name = object("Name", &button, true).add<platform::Label>();
        name.text = "template";
        auto& script = button.add<TulvoBtnStartLanguageScript>();
        script.lLangName = &name;
        panel.oneButtonLang = &script;
        panel.gridLangs = &grid;
        // Activated only when all references are set, because this runs the create hooks.
        o.setActive(true);
        return panel;
    }
    // The template lives in the grid beside its copies, so it is left out by address; the rest
    // come in grid order.
    static std::vector<KVOButtonSmallLanguageScript*> buttons(KVOSmallLanguagePanelActions& panel) {
        std::vector<KVOButtonSmallLanguageScript*> made;
        for (auto* b : panel.gridLangs->object().getAllInChildren<KVOButtonSmallLanguageScript>(true))
            if (b != panel.oneButtonLang.get()) made.push_back(b);
        return made;
    }
    // Fires the click event directly, without pointer input. The component's object must carry a
    // Button.
    static void click(platform::Component& c) { c.object().get<platform::Button>()->onClick.invoke(); }
};

} // namespace gui_test
