/*
 * Measures and renders text through the shared FontLibrary, first with the default face at several
 * sizes, then with a path where no font exists. The second test also checks that the failure is
 * logged once and that the width comes from the fallback face or, without one, from an estimate.
 */
#include "platform/ui/FontLibrary.h"
#include "tests/support/LogCapture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace platform;

namespace {

TEST(FontLibrary, EverySizeOfAFaceMeasuresAndRendersFromItsBytes) {
    auto& fonts = FontLibrary::shared();
    const auto face = fonts.faceFor("");
    ASSERT_FALSE(face.empty()) << "the default face is installed";
    for (int px : {14, 22, 38}) {
        const float word = fonts.measure("Upgrades", px, face);
        EXPECT_GT(word, px * 2.f);
        EXPECT_LT(word, px * 8.f);
        EXPECT_FLOAT_EQ(fonts.measure("Upgrades", px, face), word) << "the same size opens once and measures alike";
        // Two words and the space between them must be wider than twice one word.
        EXPECT_GT(fonts.measure("Upgrades Upgrades", px, face), 2 * word);
        EXPECT_GT(fonts.lineHeight(px, face), float(px));
    }
    TextLayoutResult layout;
    layout.pixelSize = 22;
    layout.width = fonts.measure("Shop", 22, face);
    layout.lines.push_back({{{"Shop", std::nullopt}}, layout.width});
    TextStyle style;
    style.face = face;
    SDL_Surface* pixels = fonts.render(layout, style);
    ASSERT_NE(pixels, nullptr);
    bool inked = false;
    // Looks for one pixel whose fourth byte, its alpha, is not zero, and stops at the first.
    for (int i = 0; i < pixels->w * pixels->h && !inked; ++i)
        inked = static_cast<std::uint8_t*>(pixels->pixels)[i * 4 + 3] > 0;
    EXPECT_TRUE(inked);
    SDL_FreeSurface(pixels);
}

TEST(FontLibrary, AFaceThatCannotBeReadIsReportedAndTheFallbackDrawsInstead) {
    auto& fonts = FontLibrary::shared();
    const auto missing = std::filesystem::temp_directory_path() / "mulver-no-such-face.ttf";
    // Has to exist before the first measure, whose message it counts.
    testing_support::ExpectLog expected("cannot open \"" + missing.string() + "\"");
    const float width = fonts.measure("Shop", 20, missing);
    EXPECT_EQ(expected.count(), 1);
    if (fonts.fallbackFace().empty()) {
        // Four characters at half the pixel size each: 4 * 20 * 0.5 = 40.
        EXPECT_FLOAT_EQ(width, 4 * 20 * 0.5f) << "without any face a text is estimated";
    } else {
        EXPECT_FLOAT_EQ(width, fonts.measure("Shop", 20, fonts.fallbackFace()));
    }
    fonts.measure("Shop", 20, missing);
    EXPECT_EQ(expected.count(), 1) << "a face that failed is not read again";
}

} // namespace
