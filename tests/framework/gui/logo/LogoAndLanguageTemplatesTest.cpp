/*
 * Checks the logo popup and its language panel as they come from content, not as parts assembled
 * in code. The fixture adds an offscreen renderer and a pixel camera to the engine, so texts are
 * laid out and boxes placed as on a 1024 x 768 window. The test follows one start: status text,
 * language panel, choice, answer. At two points it measures the layout and can save a picture.
 */
#include "framework/gui/logo/KVOPopupLogoView.h"
#include "framework/localization/KVOLocalization.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/ContentLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/framework/gui/GuiFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace gui_test;
using namespace platform;

namespace {

/// The logo popup and its language panel from content, drawn offscreen, with the four columns of the game's own
/// table. (The settings' language dialog is the game's, drawn with the menu.)
struct LogoTemplates : GuiFixture {
    Renderer renderer;

    // Fills just the first language's column of a single row: {"English", "Spain"} gives
    // "Keys,English,Spain" and "language_title,Choose your language". That row supplies the
    // panel's title.
    static void loadTable(std::initializer_list<const char*> languages) {
        std::string csv = "Keys";
        for (const char* language : languages) csv += std::string(",") + language;
        KVOLocalization::clear();
        KVOConst::localizableString = csv + "\nlanguage_title,Choose your language\n";
        KVOLocalization::loadLocalization();
    }

    LogoTemplates() {
        // Twelve languages by default; a test that needs fewer loads its own table before the
        // panel is shown.
        loadTable({"English", "Russian", "ChineseSimply", "ChineseTraditional", "Polski", "Ukrainian", "Spain",
                   "French", "Deutschland", "Portugues", "Italiano", "Hindi"});
        renderer.createOffscreen(1024, 768);
        engine.addModule(renderer);
        auto& camera = SceneObject::create("UICamera").add<Camera>();
        camera.projection = CameraProjection::Pixels;
        camera.background = Color::rgb(0x1e1b30);
    }
    // The renderer is a member and is destroyed before the engine in the base, so it has to leave
    // the engine's modules here.
    ~LogoTemplates() override {
        engine.removeModule(renderer);
        KVOLocalization::clear();
        KVOPopupLogoView::setCountrySource(nullptr);
    }

    // Replaces a label's text only while it still is the key, so the language names on the buttons
    // are left alone. Without this the layout check would measure the key instead of the title.
    static void localize(SceneObject& panel) {
        for (auto* label : panel.getAllInChildren<Label>(true))
            if (label->text == "language_title") label->setText(KVOLocalization::Get(label->text));
    }
    /// Every label reads whole at a legible size; the boxes of the given parts lie inside `frame` and apart.
    static void expectTidy(SceneObject& panel, const Rect& frame, const std::vector<SceneObject*>& parts) {
        for (auto* label : panel.getAllInChildren<Label>()) {
            const auto& layout = label->processText();
            EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
            EXPECT_GE(layout.pixelSize, 18) << label->object().name() << ": " << label->text;
        }
        // Two opposite corners are enough to place an upright box inside the frame. Starting j at
        // i + 1 compares each pair once. The parts must carry a Widget.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect a = parts[i]->get<Widget>()->worldRect();
            EXPECT_TRUE(frame.contains({a.x, a.y}) && frame.contains({a.xMax(), a.yMax()})) << parts[i]->name();
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(a.overlaps(parts[j]->get<Widget>()->worldRect()))
                    << parts[i]->name() << " and " << parts[j]->name();
        }
    }
    // Draws in any case, so rendering is exercised on each run; a picture is written only if
    // MULVER_SHOTS names a folder.
    void shoot(const char* name) {
        renderer.render();
        if (const char* folder = std::getenv("MULVER_SHOTS")) renderer.screenshot(std::filesystem::path(folder) / name);
    }
    // Skips inactive children, which leaves out the template button: four languages and the title
    // make five parts.
    static std::vector<SceneObject*> cells(SceneObject& grid, SceneObject& extra) {
        std::vector<SceneObject*> parts{&extra};
        for (std::size_t i = 0; i < grid.childCount(); ++i)
            if (grid.child(i).activeSelf()) parts.push_back(&grid.child(i));
        return parts;
    }
};

} // namespace

TEST_F(LogoTemplates, TheLogoShowsItsStatusAndThenTheLanguagePanel) {
    loadTable({"English", "Deutschland", "Spain", "Russian"});
    auto& popupObject = content->instantiate("NEWUI/LogoPopup", &root->object());
    auto* popup = popupObject.get<KVOPopupLogoView>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->mLangPanel);
    EXPECT_FALSE(popup->mLangPanel->object().activeSelf());
    // The status is global; the popup picks it up during the frames that follow.
    KVOConst::KVOStatus = "Loading language...";
    frames(2);
    EXPECT_EQ(popup->tvState->text, "Loading language...");
    expectTidy(popupObject, popupObject.get<Widget>()->worldRect(),
               {popupObject.findChild("Logo"), popupObject.findChild("Status")});
    shoot("logo-popup.png");

    // None of the four languages belongs to this country, so the popup has to ask instead of
    // choosing by itself.
    KVOPopupLogoView::setCountrySource([] { return "KR"; });
    int answered = 0;
    popup->onShowWithDelegate(true, [&](int, KVODialogButtonType) { ++answered; });
    // Enough frames to pass the delay before the panel opens.
    frames(15);
    auto& panel = popup->mLangPanel->object();
    ASSERT_TRUE(panel.activeSelf());
    localize(panel);
    // Lets the new title go through some frames before it is measured.
    frames(2);
    auto& grid = *panel.findChild("MainUIPanel/Grid");
    auto parts = cells(grid, *panel.findChild("MainUIPanel/Title"));
    EXPECT_EQ(parts.size(), 5u) << "the title and one button per language";
    expectTidy(panel, panel.findChild("MainUIPanel")->get<Widget>()->worldRect(), parts);
    shoot("logo-language-panel.png");
    // Emptied so that the text does not reach the popup of a later test.
    KVOConst::KVOStatus = "";

    EXPECT_NE(grid.findChild("Russian")->get<MulverStartDel>(), nullptr) << "the game's own start-up button";
    grid.findChild("Russian")->get<Button>()->onClick.invoke();
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(panel.activeSelf());
}
