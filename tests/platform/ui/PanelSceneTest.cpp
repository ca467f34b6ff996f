/*
 * Draws a whole panel offscreen and checks it by the colour of chosen pixels, together with the
 * counts and layout values the widgets report. The fixture builds the scene once per test; draw()
 * renders it and returns the image, and pointer input between two draws changes button states or
 * scrolls the list. Layout is in root units while pointer and image positions are in pixels with y
 * pointing down, so tests convert through the root. At 1024 x 768 one unit is one pixel; the last
 * test repeats the checks at another scale.
 */
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UISprite.h"
#include "tests/platform/ui/UIFixture.h"

#include <cstdlib>
#include <filesystem>

using namespace ui_test;

namespace {

constexpr Color backdrop = Color::rgb(0x20304a);
constexpr Color panelColor = Color::rgb(0x3d5a80);
constexpr Color buyColor = Color::rgb(0x40a040);
constexpr Color rowColors[] = {Color::rgb(0xe0c070), Color::rgb(0xc09050)};

// Compares red, green and blue and ignores alpha. The default tolerance of 0.02 is about five
// steps of an 8-bit channel.
bool near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// A shop-like panel drawn offscreen through a pixel camera: a title, a buy button, a close button in the
/// corner, a progress bar and a clipped list of 40 rows.
struct PanelScene : UIFixture {
    Renderer renderer;
    UISprite* panel = nullptr;
    Label* title = nullptr;
    Button* buy = nullptr;
    UISprite* close = nullptr;
    ScrollView* list = nullptr;
    SceneObject* rows = nullptr;
    int bought = 0;

    PanelScene() {
        renderer.createOffscreen(1024, 768);
        engine.addModule(renderer);
        auto& camera = SceneObject::create("UICamera").add<Camera>();
        camera.projection = CameraProjection::Pixels;
        camera.background = backdrop;

        panel = &widget<UISprite>("Panel", nullptr, {}, {900, 640});
        panel->color = panelColor;
        // The panel's edges sit 64 units inside the top and bottom of the root, so at a height of
        // 768 it is 768 - 128 = 640 high.
        panel->topAnchor = {AnchorTarget::Root, 1, -64};
        panel->bottomAnchor = {AnchorTarget::Root, 0, 64};

        title = &widget<Label>("Title", &panel->object(), {}, {600, 60}, 2);
        title->text = "[ffcc00]Mulver[-] supply [ff4040]shop[-]";
        title->fontSize = 44;
        title->effect = TextEffect::Outline;
        title->topAnchor = {AnchorTarget::Parent, 1, -16};

        auto& buyWidget = widget<UISprite>("Buy", &panel->object(), {-220, -40}, {260, 90}, 2);
        buyWidget.color = buyColor;
        buy = &buyWidget.object().add<Button>();
        // Without a transition time the state colours apply at once, so a test can draw right
        // after a pointer event.
        buy->duration = 0;
        buy->hoverColor = Color::rgb(0x60c060);
        buy->pressedColor = Color::rgb(0x207020);
        buy->onClick.add([this] { ++bought; });
        auto& caption = widget<Label>("Caption", &buyWidget.object(), {}, {240, 70}, 3);
        caption.text = "Buy a bigger drill";
        caption.fontSize = 30;

        close = &widget<UISprite>("Close", nullptr, {}, {60, 60}, 5);
        close->color = Color::rgb(0xc03030);
        // The offset is negative because it runs from the root's right edge inwards, leaving a
        // margin of 20 units.
        close->rightAnchor = {AnchorTarget::Root, 1, -20};
        close->topAnchor = {AnchorTarget::Root, 1, -20};
        close->object().add<Button>();

        auto& track = widget<UISprite>("Fuel", &panel->object(), {-220, -200}, {300, 30}, 2);
        track.color = Color::rgb(0x202020);
        auto& fill = widget<UISprite>("FuelFill", &track.object(), {}, {300, 30}, 3);
        fill.color = Color::rgb(0xf08020);
        fill.fill = FillMethod::Horizontal;
        auto& fuel = track.object().add<ProgressBar>();
        fuel.foreground = Ref<Widget>(&fill);
        fuel.setValue(0.6f);

        auto& clip = widget<UISprite>("List", &panel->object(), {200, -40}, {360, 400}, 2);
        clip.color = Color::rgb(0x182030);
        list = &clip.object().add<ScrollView>();
        rows = &SceneObject::create("Rows", &clip.object());
        // The clip is 400 high around its centre, so y = 200 is its top edge. Row 0 has its centre
        // 30 below and is 56 high, so it starts 2 units under the edge; a row follows every 60
        // units.
        rows->setLocalPosition({0, 200});
        for (int i = 0; i < 40; ++i) {
            auto& row = widget<UISprite>("Row" + std::to_string(i), rows, {0, -30 - 60.f * float(i)}, {340, 56}, 3);
            row.color = rowColors[i % 2];
            row.object().add<Button>().duration = 0;
            auto& label = widget<Label>("Text", &row.object(), {}, {320, 50}, 4);
            label.text = "Row " + std::to_string(i + 1) + " [2040a0]ore[-]";
            label.fontSize = 26;
            label.color = Color::rgb(0x202020);
        }
        frames(1);
    }
    // The engine belongs to the base class and outlives the renderer declared here, so it must let
    // go of the renderer before that member is destroyed.
    ~PanelScene() override { engine.removeModule(renderer); }

    // Renders without advancing a frame, so nothing that runs per update moves between two draws.
    Image draw() {
        renderer.render();
        return renderer.readPixels();
    }
    Color at(const Image& image, Vec2 pixel) { return image.at(int(pixel.x), int(pixel.y)); }
    Vec2 centreOf(const Widget& w) { return root->worldRectToPixels(w.worldRect()).center(); }
    void shot(const std::string& name) {
        // Pictures are saved only when MULVER_SHOTS names a folder; otherwise this does nothing.
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) / (name + ".png"));
    }
};

} // namespace

TEST_F(PanelScene, DrawsTheLookOfEachStateAndClipsTheList) {
    Image image = draw();
    shot("ui-panel-1024x768");
    // Thirty pixels under the button's centre is still on the button, whose half height is 45, but
    // clear of the text.
    Vec2 buyAt = centreOf(*buy->target()) + Vec2{0, 30};
    EXPECT_TRUE(near(at(image, buyAt), buyColor)) << "below the caption";
    EXPECT_TRUE(near(at(image, {10, 10}), backdrop));

    input.pointerMove(buyAt);
    image = draw();
    // A state colour tints the sprite by multiplication and does not replace its own colour.
    EXPECT_TRUE(near(at(image, buyAt), buyColor * buy->hoverColor));
    input.pointerDown(buyAt);
    image = draw();
    EXPECT_TRUE(near(at(image, buyAt), buyColor * buy->pressedColor));
    input.pointerUp(buyAt);
    EXPECT_EQ(bought, 1);

    // Of 40 rows (a sprite and a label each), only the seven in view are drawn.
    std::size_t placed = root->placedWidgets().size();
    // The rows add 80 widgets. 400 / 60 gives seven rows in view, or 14 widgets, so about 66 are
    // skipped; the bound of 60 leaves some slack.
    EXPECT_LE(root->drawnWidgets(), placed - 60);
    Rect clip = root->worldRectToPixels(list->panel()->worldRect());
    Vec2 justBelow{clip.center().x, clip.yMax() + 3};
    EXPECT_TRUE(near(at(image, justBelow), panelColor)) << "rows below the clip are not drawn";
    // Twenty right and ten down from the clip's corner lies inside row 0, which starts 10 units in
    // and 2 down.
    Vec2 firstRow{clip.x + 20, clip.y + 10};
    EXPECT_TRUE(near(at(image, firstRow), rowColors[0]));

    // Drag the list up by three rows and a bit: row 4 (odd colour) is now at the top.
    input.pointerDown({clip.center().x, clip.yMax() - 20});
    // Ten moves of 19 units make 190, three rows of 60 and 10 more. The steps are scaled because
    // the pointer moves in pixels and the list's offset counts units.
    for (int i = 1; i <= 10; ++i) {
        input.pointerMove({clip.center().x, clip.yMax() - 20 - float(i) * 19 * root->pixelsPerUnit()});
        frames(1);
    }
    // Clears the speed gathered by the drag before the release, so the list rests at the offset
    // checked next.
    list->stopMomentum();
    input.pointerUp({clip.center().x, clip.yMax() - 20 - 190 * root->pixelsPerUnit()});
    EXPECT_NEAR(list->contentOffset().y, 190, 0.5f);
    image = draw();
    // Row 4 started 182 units down the content and now spans -8 to 48 in the clip, so the same
    // pixel falls on it.
    EXPECT_TRUE(near(at(image, firstRow), rowColors[1]));
}

TEST_F(PanelScene, LabelsWrapShrinkColourAndRasteriseOnlyWhenTheyChange) {
    auto& caption = *buy->object().findChild("Caption")->get<Label>();
    const auto& layout = caption.processText();
    EXPECT_EQ(layout.lines.size(), 2u) << "wrapped within its box";
    for (const auto& line : layout.lines) EXPECT_LE(line.width, 240);
    EXPECT_EQ(layout.pixelSize, 30);

    auto& tight = widget<Label>("Tight", &panel->object(), {0, 250}, {120, 30}, 2);
    // Too long for a box of 120 x 30 at size 30, so the label has to pick a smaller size by
    // itself.
    tight.text = "Reinforced hull plating";
    tight.fontSize = 30;
    EXPECT_LT(tight.processText().pixelSize, 20) << "shrunk to fit 120 x 30";
    EXPECT_TRUE(tight.processText().fits);
    // The extra hundredth absorbs float rounding in the printed size.
    EXPECT_LE(tight.printedSize().x, 120.01f);
    EXPECT_LE(tight.printedSize().y, 30.01f);

    Image image = draw();
    // Markup colours reach the pixels: the gold word of the title.
    Rect titleBox = root->worldRectToPixels(title->worldRect());
    // Counts pixels close to each markup colour over the title's box. Edge pixels blend with the
    // outline and do not match, so 100 asks for solid glyph interiors.
    int gold = 0, red = 0;
    for (int y = int(titleBox.y); y < int(titleBox.yMax()); ++y)
        for (int x = int(titleBox.x); x < int(titleBox.xMax()); ++x) {
            Color c = image.at(x, y);
            gold += near(c, Color::rgb(0xffcc00), 0.03f);
            red += near(c, Color::rgb(0xff4040), 0.03f);
        }
    EXPECT_GT(gold, 100);
    EXPECT_GT(red, 100);

    int renders = title->renderCount();
    EXPECT_EQ(renders, 1);
    draw();
    // Alpha is applied when the texture is drawn, whereas new text needs new pixels and raises the
    // count to 2.
    title->alpha = 0.5f;
    draw();
    EXPECT_EQ(title->renderCount(), 1) << "fading reuses the texture";
    title->text = "Sold out";
    draw();
    EXPECT_EQ(title->renderCount(), 2);
}

TEST_F(PanelScene, LaysOutAtFullHdWithTheRoot768HighAndTheCornersAnchored) {
    renderer.setOutputSize(1920, 1080);
    Image image = draw();
    shot("ui-panel-1920x1080");
    EXPECT_EQ(UIRoot::screenSize(), (Vec2{1920, 1080}));
    EXPECT_FLOAT_EQ(root->activeHeight(), 768);
    // Pixels per unit: 1080 / 768 = 1.40625. The margin of 20 becomes 28.125 pixels, the panel's
    // top lies at 90 and its height is 900.
    float ppu = 1080.f / 768;
    Rect closePx = root->worldRectToPixels(close->worldRect());
    EXPECT_NEAR(closePx.xMax(), 1920 - 20 * ppu, 0.5f);
    EXPECT_NEAR(closePx.y, 20 * ppu, 0.5f);
    EXPECT_TRUE(near(at(image, closePx.center()), close->color));
    Rect panelPx = root->worldRectToPixels(panel->worldRect());
    EXPECT_NEAR(panelPx.y, 64 * ppu, 0.5f);
    EXPECT_NEAR(panelPx.height, 640 * ppu, 0.5f);
    EXPECT_NEAR(panelPx.center().x, 960, 0.5f);
    // Clicks by object name, which shows that hit testing follows the new scale as well as the
    // drawing.
    EXPECT_TRUE(input.click("Buy"));
    EXPECT_EQ(bought, 1);
}
