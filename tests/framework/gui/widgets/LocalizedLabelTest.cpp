/*
 * Checks that a label with a localization key takes its text from the table once a font manager
 * exists, and takes it again when the language changes. The fixture loads a two-language table and
 * gives the font manager a pointer to its own language string.
 */
#include "framework/gui/widgets/KVOFont.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLocalization.h"
#include "tests/framework/gui/WidgetFixture.h"

using namespace gui_test;
using namespace platform;

namespace {

struct LocalizedLabels : WidgetFixture {
    std::string language = "English";

    LocalizedLabels() {
        KVOConst::localizableString = "Keys,English,Polski\nmenu_play,Play,Graj\n";
        KVOLocalization::loadLocalization();
        KVOLocalization::Set("English");
        KVOFontMgr::setLanguageSetting([this] { return &language; });
    }
    ~LocalizedLabels() override {
        // The setting is global and its lambda holds this fixture's address, so it has to be
        // dropped before the fixture goes.
        KVOFontMgr::setLanguageSetting({});
        KVOLocalization::clear();
    }
    Label& make(const std::string& key) {
        auto& o = object("Caption");
        auto& label = o.add<Label>();
        label.text = "template";
        o.add<TulvoFont>().localizeKey = key;
        o.setActive(true);
        return label;
    }
};

} // namespace

TEST_F(LocalizedLabels, WithoutAFontManagerTheTemplatesTextStays) {
    auto& label = make("menu_play");
    frame();
    EXPECT_EQ(label.text, "template");
}

TEST_F(LocalizedLabels, ALanguageChangeRefreshesEveryRegisteredLabel) {
    auto& fonts = SceneObject::create("Fonts").add<KVOFontMgr>();
    auto& play = make("menu_play");
    auto& plain = make("");
    frame();
    EXPECT_EQ(play.text, "Play");
    EXPECT_EQ(plain.text, "template") << "no key, no text";
    // A change takes three steps: the setting the manager reads, the table column, then the
    // refresh that makes registered labels fetch their text.
    language = "Polski";
    KVOLocalization::Set("Polski");
    fonts.forceNotifyRefreshFont();
    EXPECT_EQ(play.text, "Graj");
    EXPECT_EQ(plain.text, "template");
}
