/*
 * Checks the three stages of text layout: markup is parsed into coloured runs, runs are wrapped
 * into lines, and a layout request picks a pixel size and treats overflow by its mode. Text is
 * measured through callbacks, so these tests pass in simple fixed-width measures and need no font.
 * Expected widths and sizes can therefore be worked out by counting characters.
 */
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "Größe" has 7
// bytes but counts as 5, so accented text is measured like plain text.
std::size_t characters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

/// Every character is half the pixel size wide; a line is the pixel size high.
TextMeasure fixedMeasure() {
    // The width is computed in float before halving, so odd sizes keep their half: at 13 a
    // character is 6.5 wide.
    return {[](std::string_view s, int px) { return float(characters(s)) * float(px) / 2; },
            [](int px) { return float(px); }};
}

std::vector<std::string> plainLines(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.plain());
    return out;
}

// Measures every character as 10 wide, so a width of 40 holds four characters.
std::vector<std::string> wrapped(std::string_view text, float width, bool breakWords = true) {
    return plainLines(TextLayout::wrap(TextLayout::parseMarkup(text), width, breakWords,
                                       [](std::string_view s) { return float(characters(s)) * 10; }));
}

} // namespace

TEST(TextMarkup, ColoursNestAndUnknownTagsStayText) {
    // The colours form a stack: the first [-] returns from green to red and the second to no
    // colour. [12345g] has six characters but g is no hex digit, so it stays as text. The stray
    // [-] is removed without splitting the run around it.
    auto runs = TextLayout::parseMarkup("a[ff0000]b[00ff00]c[-]d[-]e [x] [12345g] [-]f");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"a", std::nullopt}));
    EXPECT_EQ(runs[1], (TextRun{"b", Color::rgb(0xff0000)}));
    EXPECT_EQ(runs[2], (TextRun{"c", Color::rgb(0x00ff00)}));
    EXPECT_EQ(runs[3], (TextRun{"d", Color::rgb(0xff0000)}));
    EXPECT_EQ(runs[4], (TextRun{"e [x] [12345g] f", std::nullopt})) << "a stray [-] pops nothing";
    EXPECT_EQ(TextLayout::stripMarkup("[FFcc00]Gold[-]: 12"), "Gold: 12");
}

TEST(TextWrap, BreaksAtSpacesWithinTheWidth) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 0 means no limit. A line may fill the width exactly, as "one two" does at 70, and
    // the spaces at a break are dropped. An empty paragraph keeps its line. The tail of a broken
    // word can share its line with the next word: "ij x" is 40 wide and fits, "ij xy" is 50 and
    // does not.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 80, {"one two", "three"}},
        {"one   two", 30, {"one", "two"}},
        {"first\n\nthird line", 200, {"first", "", "third line"}},
        {"abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},
        {"abcdefghij x", 40, {"abcd", "efgh", "ij x"}},
        {"Größe über", 50, {"Größe", "über"}},
        {"ééééé", 20, {"éé", "éé", "é"}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapped(c.text, c.width), c.lines) << c.text << " in " << c.width;
    // Without word breaking, a word that is too long keeps a line of its own and runs over the
    // width.
    EXPECT_EQ(wrapped("abcdefghij xy", 40, false), (std::vector<std::string>{"abcdefghij", "xy"}));
}

TEST(TextWrap, ColoursCarryAcrossLineBreaks) {
    // Both lines are exactly 40 wide, "a bb" and "cc d". The red run is split between them, and
    // the space at the break belongs to neither.
    auto lines = TextLayout::wrap(TextLayout::parseMarkup("a [ff0000]bb cc[-] d"), 40, true,
                                  [](std::string_view s) { return float(characters(s)) * 10; });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs, (std::vector<TextRun>{{"a ", std::nullopt}, {"bb", Color::rgb(0xff0000)}}));
    EXPECT_EQ(lines[1].runs, (std::vector<TextRun>{{"cc", Color::rgb(0xff0000)}, {" d", std::nullopt}}));
    EXPECT_FLOAT_EQ(lines[1].width, 40);
}

TEST(TextLayoutFit, ShrinkTakesTheLargestSizeThatFits) {
    TextLayoutRequest r;
    r.text = "Buy the drill";
    r.pixelSize = 40;
    r.maxWidth = 200;
    // At size 30 the text is 13 * 15 = 195 wide; at 31 it would be 201.5, over the limit of 200.
    r.maxHeight = 40;
    // 13 characters on one line need a size of at most 30; two lines at 20 would fit too but 30 is larger.
    auto result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(result.pixelSize, 30);
    EXPECT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.fits);

    r.maxHeight = 100;
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(result.pixelSize, 40) << "wrapping onto two lines fits without shrinking";
    EXPECT_EQ(plainLines(result.lines), (std::vector<std::string>{"Buy the", "drill"}));

    r.text = "Unbreakablewordthatisverylong";
    r.minimumPixelSize = 10;
    r.maxHeight = 40;
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(result.pixelSize, 13);
    r.maxWidth = 50;
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(result.pixelSize, 10) << "stops at the smallest size";
    EXPECT_FALSE(result.fits);
    EXPECT_LE(result.height, 40);
}

TEST(TextLayoutFit, ClampDropsLinesAndResizeTakesTheTextsSize) {
    TextLayoutRequest r;
    // At 10 per character and a width of 80 this wraps to three lines, 60 high in all. Clamp keeps
    // the two that fit into 45, while ResizeHeight keeps all three and ignores the height limit.
    r.text = "one two three four";
    r.pixelSize = 20;
    r.maxWidth = 80;
    r.maxHeight = 45;
    r.overflow = TextOverflow::Clamp;
    auto result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(plainLines(result.lines), (std::vector<std::string>{"one two", "three"}));
    EXPECT_FALSE(result.fits);

    r.overflow = TextOverflow::ResizeHeight;
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_EQ(result.lines.size(), 3u);
    EXPECT_FLOAT_EQ(result.height, 60);

    r.overflow = TextOverflow::ResizeFreely;
    // Spacing is added between lines and not after the last one: 20 + 4 + 20 = 44.
    r.lineSpacing = 4;
    r.text = "one two\nthree";
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_FLOAT_EQ(result.width, 70);
    EXPECT_FLOAT_EQ(result.height, 44);

    r.overflow = TextOverflow::Shrink;
    r.text = "a b c d e f";
    r.maxWidth = 1000;
    r.maxLines = 1;
    // Shrinking cannot remove a line break, so no size satisfies one line. The result reports the
    // misfit and still honours maxLines by dropping the second paragraph.
    r.text = "aaaa\nbbbb";
    result = TextLayout::layout(r, fixedMeasure());
    EXPECT_FALSE(result.fits) << "two paragraphs never fit one line";
    EXPECT_EQ(result.lines.size(), 1u);
}
