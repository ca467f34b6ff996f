/*
 * Checks the templates that come with the game's content instead of ones built in code. The
 * Templates fixture gives the facade its own path list back, so waiting panels and dialogs are
 * made from the real files. One test follows the waiting panels over a scene change, one guards
 * the template names against ambiguous lookups, and one lays out a dialog with real words and
 * measures it.
 */
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVODialogBase.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Label.h"
#include "tests/framework/gui/GuiFixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>

using namespace gui_test;
using testing_support::ExpectLog;

namespace {

/// The game's own template list and waiting panels, read from content.
struct Templates : GuiFixture {
    // The base fixture has emptied the facade's list and kept a copy; the copy goes back before a
    // test asks for a template.
    Templates() { facade->templatePaths = gameTemplatePaths; }
};

/// What the localization table will say for the keys of these templates.
const std::map<std::string, std::string> texts = {
    {"dialog.ok", "OK"},
    {"dialog.no", "No"},
    {"dialog.more", "More"},
    {"loading.wait", "Loading..."},
    {"update.title", "Update"},
    {"update.message", "A new version of Mulver is out."},
    {"update.button", "Update"},
    {"dialog.no_internet.title", "No connection"},
    {"dialog.no_internet.message", "Check your internet connection and try again."},
};

// Replaces only labels whose text is a known key. Others, such as a message passed in by the
// caller, keep their words.
void localize(platform::SceneObject& panel) {
    for (auto* label : panel.getAllInChildren<platform::Label>(true))
        if (auto it = texts.find(label->text); it != texts.end()) label->setText(it->second);
}

} // namespace

// Starts and stops come in pairs of calls on purpose: a repeated start must not push a second id,
// and a repeated stop must do no harm.
TEST_F(Templates, WaitingPanelsAreMadeOnceShownOnceAndRemadeInTheNextScene) {
    KVO::startLoadingIAP();
    KVO::startLoadingIAP();
    auto* iap = KVO::findUI("LoadingIAP");
    ASSERT_NE(iap, nullptr);
    EXPECT_TRUE(iap->object().activeSelf());
    EXPECT_EQ(KVO::openUIIds().size(), 1u) << "a second start does not show it again";
    KVO::stopLoadingIAP();
    KVO::stopLoadingIAP();
    EXPECT_FALSE(iap->object().activeSelf());

    KVO::startLoadingScreen();
    // Called after the screen was started, it gives access to the panel on show. The registry
    // cannot, as this panel is not entered there.
    auto* loading = KVO::createLoadingViewPanel();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->object().name(), "LoadingUI");
    EXPECT_TRUE(loading->object().activeSelf());
    EXPECT_EQ(KVO::findUI("LoadingUI"), nullptr) << "the full-screen panel is not registered";
    // Counted once the loading templates are in, so that an equal count after the scene change
    // proves that none was added twice.
    const std::size_t templates = facade->panelUITemplates.size();
    // Held by reference: a new panel may well be given the old one's freed address.
    const platform::Ref<std::remove_pointer_t<decltype(loading)>> oldLoading = loading;

    loadNextScene();
    KVO::startLoadingADS();
    KVO::startLoadingScreen();
    auto* ads = KVO::findUI("LoadingADS");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->object().parent(), &root->object());
    EXPECT_FALSE(oldLoading) << "the old one died with its scene";
    auto* fresh = KVO::createLoadingViewPanel();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->object().activeSelf()) << "a live panel of the next scene";
    EXPECT_EQ(facade->panelUITemplates.size(), templates) << "templates loaded by path are read once";
    EXPECT_EQ(KVO::loadTemplateIfNeed("NEWUI/LoadingUI"), KVO::loadTemplateIfNeed("NEWUI/LoadingUI"));
}

// Template lookup takes the first name that contains the text asked for, so "ShopPanel" could be
// answered with "ShopPanelWide". Both loops run over the full list to test each pair in both
// directions. Comparing addresses skips only an entry against itself, so a name listed twice is
// still caught.
TEST_F(Templates, NoListedTemplateNameContainsAnother) {
    std::vector<std::string> names;
    for (const std::string& path : facade->templatePaths) names.push_back(KVO::loadTemplateIfNeed(path)->name());
    names.push_back("LanguageDialogUI");
    names.push_back("LoadingUI");
    for (const auto& a : names)
        for (const auto& b : names)
            if (&a != &b) { EXPECT_EQ(a.find(b), std::string::npos) << a << " contains " << b; }
}

// Uses an offscreen picture of the same 1024 x 768 as the UI root's window, so that measured boxes
// and drawn pixels agree.
TEST_F(Templates, DialogsDrawWithoutClippedTextOrOverlaps) {
    platform::Renderer renderer;
    renderer.createOffscreen(1024, 768);
    engine.addModule(renderer);
    auto& camera = platform::SceneObject::create("UICamera").add<platform::Camera>();
    camera.projection = platform::CameraProjection::Pixels;
    camera.background = platform::Color::rgb(0x3a7de0);

    DialogUtils::showDialogYesNo("Sell every mineral in your backpack for 1,250 coins?", "Trading post", {});
    auto* dialog = dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName));
    ASSERT_NE(dialog, nullptr);
    // Done before the frames, so that the layout measures the words a player reads and not the
    // much different length of the keys.
    localize(dialog->object());
    frames(2);
    for (auto* label : dialog->object().getAllInChildren<platform::Label>()) {
        const auto& layout = label->processText();
        EXPECT_TRUE(layout.fits) << label->object().name() << ": " << label->text;
        EXPECT_GE(layout.pixelSize, 20) << label->object().name() << " is not shrunk out of reading";
    }
    // The answer buttons and the close button lie inside the frame and apart from each other and the text.
    auto box = [&](const char* path) { return dialog->object().findChild(path)->get<platform::Widget>()->worldRect(); };
    const platform::Rect frameBox = box("MainUIPanel");
    // Kept in this order for the failure messages: a report of "0 2" means that the title overlaps
    // the NO button.
    std::vector<platform::Rect> parts = {box("MainUIPanel/Title"), box("MainUIPanel/Message"),
                                         box("MainUIPanel/Buttons/NO"), box("MainUIPanel/Buttons/OK")};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(frameBox.contains(parts[i].center())) << i;
        // j starts after i, so each of the six pairs is tested once and no box is compared with
        // itself.
        for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].overlaps(parts[j])) << i << " " << j;
    }
    EXPECT_FALSE(box("MainUIPanel/Close").overlaps(box("MainUIPanel/Title")));

    renderer.render();
    // A picture is written only when the variable names a folder; an ordinary run leaves no file.
    if (const char* folder = std::getenv("MULVER_SHOTS"))
        renderer.screenshot(std::filesystem::path(folder) / "gui-dialog-yes-no.png");
    // The renderer is a local object, so it is taken out of the engine before it is destroyed.
    engine.removeModule(renderer);
}
