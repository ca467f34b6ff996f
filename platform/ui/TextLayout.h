#pragma once

#include "platform/core/Math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A stretch of text in one colour; no colour means the label's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    /// In pixels at the chosen size.
    float width = 0;
    std::string plain() const;
};

enum class TextOverflow {
    /// Wraps within the box and scales down until the text fits.
    Shrink,
    /// Wraps within the box and drops the lines that do not fit.
    Clamp,
    /// One line per paragraph; the box takes the text's size.
    ResizeFreely,
    /// Wraps within the box's width; the box takes the text's height.
    ResizeHeight,
};

/// Measures text in a face at a pixel size: the width of a string and the height of a line.
struct TextMeasure {
    std::function<float(std::string_view utf8, int pixelSize)> width;
    std::function<float(int pixelSize)> lineHeight;
};

struct TextLayoutRequest {
    std::string_view text;
    bool markup = true;
    int pixelSize = 16;
    /// The smallest size shrinking goes to.
    int minimumPixelSize = 6;
    float maxWidth = 0;
    float maxHeight = 0;
    TextOverflow overflow = TextOverflow::Shrink;
    /// 0: no limit.
    int maxLines = 0;
    float lineSpacing = 0;
};

struct TextLayoutResult {
    int pixelSize = 0;
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    /// Every line within the box, or the text was shrunk as far as it goes.
    bool fits = true;
};

/// Colour markup, word wrap and shrink-to-fit, in pixels, independent of any font library.
class TextLayout {
public:
    /// "[rrggbb]" starts a colour, "[-]" returns to the one before; colours nest. Anything else is text.
    static std::vector<TextRun> parseMarkup(std::string_view text);
    static std::string stripMarkup(std::string_view text);
    /// Breaks runs into lines no wider than `maxWidth` at spaces (and at explicit newlines); a word wider than
    /// a line is broken between characters when `breakWords`, else it stands alone on its line.
    static std::vector<TextLine> wrap(const std::vector<TextRun>& runs, float maxWidth, bool breakWords,
                                      const std::function<float(std::string_view)>& width);
    static TextLayoutResult layout(const TextLayoutRequest& request, const TextMeasure& measure);
};

} // namespace platform
