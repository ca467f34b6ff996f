/*
 * Draws small scenes into a 320 x 240 offscreen output and compares single pixels with positions
 * worked out by hand, covering sorting, cameras, sliced, filled and masked sprites and clipping.
 * Other tests look at a DrawList directly: how quads are batched, clipped and cut to the visible
 * area. The last two compare whole frames, to show that pictures made together or by a
 * RasterWorker equal those made singly or while drawing. Objects stay in the scene until
 * destroyed, so tests that loop over cases destroy theirs and run a frame before the next one.
 */
#include "tests/platform/graphics/GraphicsFixture.h"

#include "platform/graphics/DrawList.h"
#include "platform/graphics/RasterWorker.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TextureData.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>

#include <chrono>
#include <thread>

using namespace platform;
using namespace graphics_test;

namespace {

const std::array<std::uint8_t, 4> red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

// Adds a sprite helper to the fixture. The returned reference belongs to a scene object, so it
// must not be used once that object is destroyed.
struct Drawing : GraphicsFixture {
    /// A solid square sprite renderer of `size` world units at `at`.
    SpriteRenderer& square(Vec2 at, float size, Color color, const std::string& name = "square") {
        auto& object = SceneObject::create(name);
        object.setPosition(at);
        auto& sprite = object.add<SpriteRenderer>();
        sprite.size = {size, size};
        sprite.color = color;
        return sprite;
    }
};

} // namespace

TEST_F(Drawing, DrawablesSortByLayerThenOrderThenSceneOrder) {
    // 320 x 240 output, 24 pixels per unit: the squares overlap at the centre.
    makeCamera({0, 0}, 5, Color::black());
    struct Case {
        const char* firstLayer;
        int firstOrder;
        const char* secondLayer;
        int secondOrder;
        std::array<std::uint8_t, 4> expected; // the first is red, the second (later in the scene) blue
    };
    // The layer is compared first, then the order, then the place in the scene. Background 9
    // against Field -3 shows blue because no order lifts a sprite out of a lower layer, and with
    // layer and order equal the later sprite covers the earlier one.
    const Case cases[] = {
        {"Default", 0, "Default", 0, blue},   {"Default", 1, "Default", 0, red}, {"Foreground", 0, "Default", 5, red},
        {"Background", 9, "Field", -3, blue}, {"UI", 0, "Effects", 100, red},
    };
    for (const auto& c : cases) {
        auto& first = square({0, 0}, 2, Color::rgb(0xff0000));
        first.sortingLayer = SortingLayer::named(c.firstLayer);
        first.orderInLayer = c.firstOrder;
        auto& second = square({0.5f, 0}, 2, Color::rgb(0x0000ff));
        second.sortingLayer = SortingLayer::named(c.secondLayer);
        second.orderInLayer = c.secondOrder;
        // Pixel 165 lies in both squares: the first spans x 136 to 184, and the second, shifted by
        // half a unit or 12 pixels, spans 148 to 196. Whichever is drawn last gives the colour.
        EXPECT_TRUE(near(draw().rgbaAt(165, 120), c.expected))
            << c.firstLayer << " " << c.firstOrder << " against " << c.secondLayer << " " << c.secondOrder;
        first.object().destroy();
        second.object().destroy();
        // Runs a frame after the destroys so that these squares are gone before the next case
        // draws at the same place.
        engine.runFrame(0.016f);
    }
    EXPECT_THROW(SortingLayer::named("Nowhere"), ContentError);
}

TEST_F(Drawing, CamerasDrawInDepthOrderWithTheirOwnCullingViewportAndClear) {
    auto& world = makeCamera({0, 0}, 5, Color::rgb(0x00ff00), "world");
    world.depth = 0;
    auto& overlay = makeCamera({100, 100}, 5, Color::black(), "overlay");
    overlay.depth = 1;
    // With no clear, the overlay leaves the world camera's pixels standing, and its black
    // background doesn't show until the clear mode changes below.
    overlay.clear = CameraClear::None;
    // The mask has one bit for each object layer, so bit 5 admits the objects put on layer 5 by
    // setLayer. The world camera gets the complement, which keeps the two sets apart.
    overlay.cullingMask = 1u << 5;
    auto& onWorld = square({0, 0}, 1, Color::rgb(0xff0000));
    auto& onOverlay = square({100, 100}, 1, Color::rgb(0x0000ff), "overlaySquare");
    onOverlay.object().setLayer(5);
    // Two units right of the overlay camera's centre at 24 pixels a unit puts the square at 160 +
    // 48. Its world position is far from the world camera, so blue there can only come from the
    // overlay.
    onOverlay.object().setPosition({102, 100});
    world.cullingMask = ~(1u << 5);

    Image image = draw();
    shot("cameras");
    EXPECT_TRUE(near(image.rgbaAt(160, 120), red));
    EXPECT_TRUE(near(image.rgbaAt(160 + 48, 120), blue)) << "the overlay draws over the world's clear colour";
    EXPECT_TRUE(near(image.rgbaAt(10, 10), green));

    // The overlay moves to the right half of the output and clears only there.
    overlay.viewport = {0.5f, 0, 0.5f, 1};
    overlay.clear = CameraClear::Color;
    image = draw();
    EXPECT_TRUE(near(image.rgbaAt(10, 10), green));
    EXPECT_TRUE(near(image.rgbaAt(310, 10), black));
    // The red square spans x 148 to 172 and the overlay now begins at 160, so 150 keeps its red
    // while 165 is cleared to black.
    EXPECT_TRUE(near(image.rgbaAt(150, 120), red));
    EXPECT_TRUE(near(image.rgbaAt(165, 120), black)) << "the overlay's clear covers the right half of the square";

    // Screen y runs down and world y up. Pixel (40, 200) is 120 left of and 80 below the centre,
    // which at 24 pixels a unit is about (-5, -3.33).
    const Vec2 world0 = world.screenToWorld({40, 200});
    EXPECT_NEAR(world.worldToScreen(world0).x, 40, 1e-3);
    EXPECT_NEAR(world0.y, -(200 - 120) / 24.f, 1e-4);
    // The camera with the lower depth comes first in the list, in the order they draw.
    EXPECT_EQ(Camera::allCameras().front(), &world);
    EXPECT_EQ(Camera::main(), &world);
    EXPECT_TRUE(onWorld.isActiveAndEnabled());
}

TEST_F(Drawing, PixelCameraDrawsInScreenPixelsFromTheTopLeft) {
    auto& ui = makeCamera({0, 0}, 5, Color::black(), "ui");
    ui.projection = CameraProjection::Pixels;
    auto& box = square({0, 0}, 1, Color::rgb(0xff0000));
    box.size = {40, 20};
    box.pivot = Vec2{0, 0};
    // Under a pixel camera one unit is one pixel, so the 40 x 20 box covers x 100 to 139 and y 50
    // to 69. The probes sit on its first and last pixels and just past its right and bottom edges.
    box.object().setPosition({100, 50});
    Image image = draw();
    EXPECT_TRUE(near(image.rgbaAt(100, 50), red)) << "pivot (0, 0) is the top left under a pixel camera";
    EXPECT_TRUE(near(image.rgbaAt(139, 69), red));
    EXPECT_TRUE(near(image.rgbaAt(141, 60), black));
    EXPECT_TRUE(near(image.rgbaAt(120, 71), black));
    EXPECT_EQ(ui.screenToWorld({12, 34}), (Vec2{12, 34}));
}

TEST_F(Drawing, SpriteLibraryReadsSizeBordersAndPivotAndCachesBySizeStep) {
    writeSprite("ui/panel", flatSvg(64, 32, "#ffffff", "data-border=\"8 4 8 4\" data-pivot=\"0 1\""));
    writeSprite("ui/boxed", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 50 20\"><rect width=\"50\" "
                            "height=\"20\" fill=\"#f00\"/></svg>");
    Sprite panel = sprites->get("ui/panel");
    EXPECT_EQ(panel.pixelSize(), (Vec2{64, 32}));
    // World size is sprite pixels divided by 100, so 64 x 32 becomes 0.64 x 0.32.
    EXPECT_EQ(panel.size(), (Vec2{0.64f, 0.32f}));
    EXPECT_EQ(panel.border(), (SpriteBorder{8, 4, 8, 4}));
    EXPECT_EQ(panel.pivot(), (Vec2{0, 1}));
    // This SVG has no width or height, so its size comes from the viewBox.
    EXPECT_EQ(sprites->get("ui/boxed").pixelSize(), (Vec2{50, 20}));
    {
        // A name the code asks for that no sprite has is an error line, once per name, not a silent white square.
        testing_support::ExpectLog unknown("unknown sprite ");
        EXPECT_FALSE(sprites->find("ui/missing"));
        EXPECT_FALSE(sprites->find("../etc/passwd"));
        auto& renderer = square({0, 0}, 1, Color::white());
        renderer.setSprite("ui/missing");
        draw();
        draw();
        EXPECT_FALSE(renderer.sprite.sprite());
        // Two names were asked for, so two lines are expected. Asking for "ui/missing" again
        // through the renderer and in both frames adds none.
        EXPECT_EQ(unknown.count(), 2);
        EXPECT_TRUE(testing_support::logged("unknown sprite \"ui/missing\""));
    }
    // get throws for an unknown name where find returns an empty sprite, also when the name has
    // been reported before.
    EXPECT_THROW(sprites->get("ui/missing"), ContentError);
    EXPECT_THROW(sprites->get("ui/unknown"), ContentError);

    // Requested sizes are rounded up to a step, so widths 57.2 and 58.9 both become 60 and share a
    // texture. The step is wider for large pictures: 300 must reach a multiple of 8, so at least
    // 304. The cache then holds two sizes.
    Texture a = panel.texture(57.2f, 29);
    Texture b = panel.texture(58.9f, 30.5f);
    EXPECT_EQ(a, b) << "nearby sizes share one rasterisation";
    EXPECT_EQ(a.width(), 60);
    Texture big = panel.texture(300, 150);
    EXPECT_NE(a, big);
    EXPECT_EQ(panel.cachedSizes(), 2u);
    EXPECT_EQ(big.width() % 8, 0);
    EXPECT_GE(big.width(), 300);
}

TEST_F(Drawing, SlicedSpritesKeepTheirCornersAndFilledSpritesShowTheirPart) {
    // A frame: 16 sprite pixels of red border round a blue centre, 64 pixels square.
    writeSprite("ui/frame", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                            "data-border=\"16 16 16 16\"><rect width=\"64\" height=\"64\" fill=\"#ff0000\"/>"
                            "<rect x=\"16\" y=\"16\" width=\"32\" height=\"32\" fill=\"#0000ff\"/></svg>");
    auto& ui = makeCamera({0, 0}, 5, Color::black(), "ui");
    ui.projection = CameraProjection::Pixels;
    auto& frame = square({0, 0}, 1, Color::white());
    frame.setSprite("ui/frame");
    frame.drawMode = SpriteDrawMode::Sliced;
    frame.size = {200, 100};
    frame.pivot = Vec2{0, 0};
    frame.object().setPosition({10, 10});
    // Borders are sprite pixels times the border scale; here one sprite pixel is one screen pixel.
    frame.borderScale = 1;
    // The frame covers (10, 10) to (210, 110) with 16 pixel borders, so blue begins at 26 and ends
    // at x 194 and y 94. The probes at 25 and 27 straddle that edge. Plain stretching would make
    // the left border 16 * 200 / 64 = 50 pixels wide and turn (27, 27) red.
    Image image = draw();
    shot("sliced");
    for (auto [x, y] : {std::pair{10, 10}, {25, 25}, {209, 109}, {195, 95}, {110, 10}, {10, 60}, {209, 60}})
        EXPECT_TRUE(near(image.rgbaAt(x, y), red)) << "border at " << x << "," << y;
    for (auto [x, y] : {std::pair{27, 27}, {192, 92}, {110, 60}})
        EXPECT_TRUE(near(image.rgbaAt(x, y), blue)) << "centre at " << x << "," << y;

    frame.object().destroy();
    engine.runFrame(0.016f);
    struct FillCase {
        FillMethod method;
        FillOrigin origin;
        float amount;
        bool clockwise;
        // Worked from the square's edges: Horizontal from Left at 0.3 shows x 100 to 130, so 110
        // is shown and 140 isn't. Radial from Top at 0.25 clockwise shows just the top right
        // quarter, while 0.75 the other way shows the other three quarters.
        std::vector<std::pair<Vec2, bool>> probes; // pixel, shown
    };
    // A 100 x 100 square at (100, 50)..(200, 150).
    const FillCase fills[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.3f, true, {{{110, 100}, true}, {{140, 100}, false}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.3f, true, {{{190, 100}, true}, {{160, 100}, false}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.25f, true, {{{150, 145}, true}, {{150, 120}, false}}},
        {FillMethod::Radial,
         FillOrigin::Top,
         0.25f,
         true,
         {{{175, 75}, true}, {{125, 75}, false}, {{175, 125}, false}, {{125, 125}, false}}},
        {FillMethod::Radial,
         FillOrigin::Top,
         0.75f,
         false,
         {{{175, 75}, false}, {{125, 75}, true}, {{175, 125}, true}, {{125, 125}, true}}},
        {FillMethod::Radial, FillOrigin::Top, 0, true, {{{175, 75}, false}, {{125, 125}, false}}},
    };
    for (const auto& f : fills) {
        auto& bar = square({150, 100}, 100, Color::rgb(0x00ff00), "bar");
        bar.fillMethod = f.method;
        bar.fillOrigin = f.origin;
        bar.fillAmount = f.amount;
        bar.fillClockwise = f.clockwise;
        image = draw();
        // Both outcomes are checked, as a fill that shows too much is as wrong as one that shows
        // too little.
        for (auto [at, shown] : f.probes)
            EXPECT_EQ(near(image.rgbaAt(int(at.x), int(at.y)), green), shown)
                << int(f.method) << " " << f.amount << " at " << at.x << "," << at.y;
        bar.object().destroy();
        engine.runFrame(0.016f);
    }
}

TEST_F(Drawing, MaskedSpritesShowOnlyInsideOrOnlyOutsideTheirMask) {
    makeCamera({0, 0}, 5, Color::black());
    auto& holder = SceneObject::create("tile");
    auto& ground = SceneObject::create("ground", &holder);
    auto& sprite = ground.add<SpriteRenderer>();
    sprite.size = {4, 4};
    sprite.color = Color::rgb(0xff0000);
    auto& maskObject = SceneObject::create("mask", &holder);
    // One unit right with a width of 2, the mask covers x 160 to 208 on screen, the right half of
    // the 4 unit sprite. The probes 24 pixels either side of the centre are therefore one inside
    // and one outside.
    maskObject.setLocalPosition({1, 0});
    auto& mask = maskObject.add<SpriteMask>();
    mask.size = {2, 4};

    sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
    Image image = draw();
    EXPECT_TRUE(near(image.rgbaAt(160 + 24, 120), red)) << "inside the mask, found below the same parent";
    EXPECT_TRUE(near(image.rgbaAt(160 - 24, 120), black));

    sprite.maskInteraction = MaskInteraction::VisibleOutsideMask;
    image = draw();
    EXPECT_TRUE(near(image.rgbaAt(160 + 24, 120), black));
    EXPECT_TRUE(near(image.rgbaAt(160 - 24, 120), red));

    // A rotated mask cuts along its own edges.
    maskObject.setLocalPosition({0, 0});
    maskObject.setLocalRotation(45);
    mask.size = {1, 10};
    sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
    image = draw();
    // Turned 45 degrees, the long band runs from bottom right to top left.
    EXPECT_TRUE(near(image.rgbaAt(160 - 24, 120 - 24), red));
    // The point (1, 1) in world units is about 1.41 units from the band's axis, well beyond its
    // half width of 0.5. A mask cut by its upright bounding box would show it.
    EXPECT_TRUE(near(image.rgbaAt(160 + 24, 120 - 24), black));

    // Switching the mask off doesn't release the sprite: one that shows only inside a mask
    // disappears instead of being drawn whole.
    maskObject.setActive(false);
    EXPECT_TRUE(near(draw().rgbaAt(160, 120), black)) << "an inactive mask shows nothing inside it";
}

TEST(DrawListBatches, QuadsJoinEarlierBatchesOfTheirTextureOnlyWhenNothingBetweenOverlaps) {
    std::uint8_t pixel[4] = {1, 2, 3, 255};
    // The two textures have equal pixels but are separate textures, so batching has to go by
    // identity and not by content.
    const Texture a = Texture::fromPixels(1, 1, pixel), b = Texture::fromPixels(1, 1, pixel);
    DrawList list;
    const Rect uv{0, 0, 1, 1};
    // Each tile begins where the last one ends, so shared edges must not count as overlap. The
    // third tile can then join the first one's batch although the second was added in between.
    for (int i = 0; i < 6; ++i) list.addRect(i % 2 ? b : a, {float(i) * 10, 0, 10, 10}, uv, Color::white());
    EXPECT_EQ(list.batches().size(), 2u) << "side by side tiles of two textures make two batches";

    list.clear();
    list.addRect(a, {0, 0, 10, 10}, uv, Color::white());
    list.addRect(b, {5, 5, 10, 10}, uv, Color::white());
    // Covers 8 to 18 on both axes and so overlaps the second quad at 5 to 15. Joining the first
    // batch would draw it beneath that quad, so it needs a batch of its own.
    list.addRect(a, {8, 8, 10, 10}, uv, Color::white());
    ASSERT_EQ(list.batches().size(), 3u) << "overlap keeps painter's order";
    EXPECT_EQ(list.batches()[2].texture, a);

    list.clear();
    list.addRect(a, {0, 0, 10, 10}, uv, Color::white());
    list.pushClip({0, 0, 50, 50});
    list.pushClip({40, 40, 100, 100});
    // Nested clips intersect: 0 to 50 and 40 to 140 leave 40 to 50, a 10 x 10 rectangle.
    EXPECT_EQ(list.clip(), (PixelRect{40, 40, 10, 10}));
    list.addRect(a, {20, 0, 10, 10}, uv, Color::white());
    list.popClip();
    list.popClip();
    EXPECT_FALSE(list.clip());
    list.addRect(a, {40, 0, 10, 10}, uv, Color::white());
    EXPECT_EQ(list.batches().size(), 2u) << "a clip splits batches; unclipped quads rejoin the first";
    // Three quads of two triangles each. The second lies outside the clip yet is still recorded,
    // so clipping here is left to drawing.
    EXPECT_EQ(list.triangleCount(), 6u);
}

TEST_F(Drawing, ClipRectanglesLimitWhatIsDrawn) {
    struct Clipped : Drawable {
        void draw(DrawContext& context) override {
            // The push is matched by a pop, since the list is shared with whatever is drawn after
            // this and a leftover clip would cut that too.
            context.list().pushClip({0, 0, 100, 240});
            context.list().fillRect({0, 0, 320, 240}, Color::rgb(0xff0000));
            context.list().popClip();
        }
    };
    makeCamera({0, 0}, 5, Color::black());
    SceneObject::create("clipped").add<Clipped>();
    Image image = draw();
    // The clip is 100 pixels wide from 0, so 99 is the last column filled.
    EXPECT_TRUE(near(image.rgbaAt(99, 10), red));
    EXPECT_TRUE(near(image.rgbaAt(100, 10), black));
    EXPECT_TRUE(renderer.screenshot(root / "shot.png"));
    EXPECT_GT(std::filesystem::file_size(root / "shot.png"), 0u);
}

TEST(DrawListCuts, QuadsReachingPastTheVisibleAreaAreCutAtTexelEdgesAndDrawTheSamePixels) {
    // A 10 x 10 texture of one-texel stripes, scaled 40 x 20 times, mostly off a 100 x 100 output.
    std::vector<std::uint8_t> pixels(10 * 10 * 4, 255);
    // Only the red byte varies: 25 for each column and 2 for each row. The largest value is 9 * 25
    // + 9 * 2 = 243, which fits a byte.
    for (std::size_t i = 0; i < 100; ++i) pixels[i * 4] = std::uint8_t((i % 10) * 25 + (i / 10) * 2);
    const Texture stripes = Texture::fromPixels(10, 10, pixels);
    const Rect uv{0, 0, 1, 1};
    const Rect big{-100, -50, 400, 200};
    // The corners start at the top right instead of the top left while the texture coordinates
    // stay the same, which flips the picture left to right.
    const auto mirrored = std::array<Vec2, 4>{Vec2{300, -50}, Vec2{-100, -50}, Vec2{-100, 150}, Vec2{300, 150}};

    DrawList cut;
    cut.setVisibleArea(PixelRect{0, 0, 100, 100});
    cut.addRect(stripes, big, uv, Color::white());
    ASSERT_EQ(cut.vertices().size(), 4u);
    const DrawVertex& first = cut.vertices()[0];
    // Vertices 0 and 2 are the top left and bottom right corners.
    const DrawVertex& last = cut.vertices()[2];
    EXPECT_NEAR(first.position.x, -60, 0.2f) << "the left cut moves out past the texel edge at -20 to the next";
    EXPECT_NEAR(first.position.y, -30, 0.2f);
    EXPECT_NEAR(last.position.x, 140, 0.2f);
    EXPECT_NEAR(last.position.y, 130, 0.2f);
    // The cut must move the texture coordinates along with the corners: from -100 to -60 is 40 of
    // 400 pixels, so u is 0.1. At the bottom, 130 is 180 of 200 pixels down, so v is 0.9.
    EXPECT_NEAR(first.uv.x, 0.1f, 0.001f);
    EXPECT_NEAR(last.uv.y, 0.9f, 0.001f);

    cut.clear();
    cut.addRect(stripes, {120, 0, 50, 50}, uv, Color::white());
    EXPECT_TRUE(cut.vertices().empty()) << "a quad wholly off the area is dropped";
    cut.addRect(stripes, {10, 10, 50, 50}, uv, Color::white());
    ASSERT_EQ(cut.vertices().size(), 4u);
    EXPECT_EQ(cut.vertices()[0].position, (Vec2{10, 10})) << "a quad inside is left as it is";

    // Drawn through SDL's software renderer, the cut quads (plain and mirrored) show what the whole ones show.
    auto draw = [&](bool cutting) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
        std::vector<std::uint8_t> out;
        for (int pass = 0; pass < 2; ++pass) {
            DrawList list;
            if (cutting) list.setVisibleArea(PixelRect{0, 0, 100, 100});
            if (pass == 0)
                list.addRect(stripes, big, uv, Color::white());
            else
                list.addQuad(stripes, mirrored, uv, Color::white());
            SDL_RenderClear(sdl);
            for (const auto& batch : list.batches())
                SDL_RenderGeometry(sdl, batch.texture.data()->textureFor(sdl),
                                   reinterpret_cast<const SDL_Vertex*>(list.vertices().data()),
                                   int(list.vertices().size()), batch.indices.data(), int(batch.indices.size()));
            const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
            out.insert(out.end(), bytes, bytes + 100 * 100 * 4);
        }
        // Destroying an SDL renderer also destroys its textures, so the ones cached for it are
        // released first. The surface goes last because the software renderer draws into it.
        TextureData::releaseAllOf(sdl);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        return out;
    };
    const auto whole = draw(false), cutDown = draw(true);
    ASSERT_EQ(whole.size(), cutDown.size());
    std::size_t differing = 0;
    // Steps by four bytes to compare red alone, the one channel that carries the stripes. The two
    // passes give 2 * 100 * 100 pixels.
    for (std::size_t i = 0; i < whole.size(); i += 4)
        if (std::abs(int(whole[i]) - int(cutDown[i])) > 8) ++differing;
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); i += 4)
        worst = std::max(worst, std::abs(int(whole[i]) - int(cutDown[i])));
    // The filter may blend a texel's border pixels a little differently; a texture shifted by one texel would
    // change nearly every pixel by a stripe's step of 25.
    EXPECT_LE(differing, 4000u) << "of 20,000 pixels";
    EXPECT_LE(worst, 30);
}

/// A shaded, outlined ball: its pictures differ at every size they are made at.
std::string ball(const std::string& light, const std::string& dark) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><defs><linearGradient id=\"g\" "
           "x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
           light + "\"/><stop offset=\"1\" stop-color=\"" + dark +
           "\"/></linearGradient></defs><circle cx=\"32\" cy=\"32\" r=\"27\" fill=\"url(#g)\" "
           "stroke=\"#202030\" stroke-width=\"5\"/></svg>";
}

TEST_F(Drawing, AFrameMakesItsMissingPicturesSideBySideAndShowsWhatMakingThemOneByOneShows) {
    writeSprite("balls/red", ball("#ff8080", "#800000"));
    writeSprite("balls/green", ball("#80ff80", "#006000"));
    writeSprite("balls/blue", ball("#8080ff", "#000080"));
    // 100 screen pixels a world unit: the screen point of (x, y) is (160 + 100 x, 120 - 100 y).
    makeCamera({0, 0}, 1.2f, Color::black());
    struct Placed {
        const char* name;
        Vec2 at;
        float size;
    };
    // The red ball at two sizes, one of them twice.
    const Placed placed[] = {{"balls/red", {-1.05f, 0.55f}, 0.9f},  {"balls/green", {0, 0.55f}, 0.7f},
                             {"balls/blue", {1.05f, 0.55f}, 0.55f}, {"balls/red", {-0.9f, -0.6f}, 0.45f},
                             {"balls/red", {0.2f, -0.6f}, 0.9f},    {"balls/blue", {1.1f, -0.6f}, 0.3f}};
    // A white tint leaves the picture's own colours unchanged.
    for (const Placed& p : placed) square(p.at, p.size, Color::white()).setSprite(p.name);

    const Image sideBySide = draw();
    // Red is placed at 0.9 twice and at 0.45 once, which makes two sizes. Blue has 0.55 and 0.3.
    EXPECT_EQ(sprites->get("balls/red").cachedSizes(), 2u) << "one picture a size, however often it is drawn";
    EXPECT_EQ(sprites->get("balls/blue").cachedSizes(), 2u);
    for (const Placed& p : placed) {
        const auto centre = sideBySide.rgbaAt(int(160 + 100 * p.at.x), int(120 - 100 * p.at.y));
        EXPECT_FALSE(near(centre, black) || near(centre, {255, 255, 255, 255}))
            << p.name << " at " << p.at.x << "," << p.at.y << " shows its picture, not white or nothing";
    }
    const auto red = sideBySide.rgbaAt(160 - 105, 120 - 55);
    EXPECT_GT(red[0], red[1] + 60) << "the red ball is red";

    // The same frame again, with every picture made one at a time before it.
    sprites->trimTextures();
    // World size times 100 is the pixel size the frame will ask for, so these calls fill the cache
    // with the pictures it needs. If the scale differed, the frame would make more and the count
    // below would change.
    for (const Placed& p : placed) (void)sprites->get(p.name).texture(p.size * 100, p.size * 100);
    const std::size_t made = sprites->get("balls/red").cachedSizes();
    const Image oneByOne = draw();
    EXPECT_EQ(sprites->get("balls/red").cachedSizes(), made) << "the frame found every picture made";
    ASSERT_EQ(sideBySide.rgba.size(), oneByOne.rgba.size());
    EXPECT_TRUE(sideBySide.rgba == oneByOne.rgba) << "the frames differ";
}

TEST_F(Drawing, AWorkersPicturesAreStoredWhenCollectedAndDrawAsThoseMadeWhileDrawing) {
    writeSprite("balls/red", ball("#ff8080", "#800000"));
    writeSprite("balls/blue", ball("#8080ff", "#000080"));
    makeCamera({0, 0}, 1.2f, Color::black());
    square({-0.6f, 0}, 0.9f, Color::white()).setSprite("balls/red");
    square({0.6f, 0}, 0.5f, Color::white()).setSprite("balls/blue");
    const Sprite red = sprites->get("balls/red"), blue = sprites->get("balls/blue");

    Image made;
    {
        RasterWorker worker;
        EXPECT_TRUE(worker.request(red, 90, 90));
        // 89.5 rounds up to the same size step as 90, so it counts as a duplicate of the request
        // still in the queue.
        EXPECT_FALSE(worker.request(red, 89.5f, 90)) << "that size is queued already";
        EXPECT_TRUE(worker.request(blue, 50, 50));
        EXPECT_TRUE(worker.request(blue, 200, 200));
        EXPECT_EQ(red.cachedSizes() + blue.cachedSizes(), 0u) << "nothing is stored before it is collected";
        std::size_t collected = 0;
        // The wait is bounded at 20000 rounds of at least a millisecond, so a stuck worker fails
        // the count below instead of hanging the test.
        for (int waits = 0; worker.pending() > 0 && waits < 20000; ++waits) {
            collected += worker.collect();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Takes in pictures that may have finished after the loop's last collect.
        collected += worker.collect();
        EXPECT_EQ(collected, 3u);
        EXPECT_EQ(red.cachedSizes(), 1u);
        EXPECT_EQ(blue.cachedSizes(), 2u);
        EXPECT_FALSE(worker.request(red, 90, 90)) << "that size is cached";
        // The squares are 0.9 and 0.5 units at 100 pixels a unit, so the frame needs the 90 and 50
        // pixel pictures that were just collected.
        made = draw();
        EXPECT_EQ(red.cachedSizes(), 1u) << "the frame found the worker's picture";
        // Queued and never collected: dropped with the worker.
        EXPECT_TRUE(worker.request(red, 300, 300));
        EXPECT_TRUE(worker.request(red, 400, 400));
    }
    // The worker has been destroyed with two requests outstanding, and neither reached the cache.
    EXPECT_EQ(red.cachedSizes(), 1u);
    // Drops the worker's pictures so that the next frame has to make its own for the comparison.
    sprites->trimTextures();
    const Image whileDrawing = draw();
    ASSERT_EQ(made.rgba.size(), whileDrawing.rgba.size());
    EXPECT_TRUE(made.rgba == whileDrawing.rgba) << "the frames differ";
}
