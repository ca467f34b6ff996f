/*
 * Turns label text into coloured lines at a pixel size that suits a box. Markup becomes a list of
 * coloured runs; wrap joins these into one plain string, chooses the breaks there, and slices the
 * runs back out for each line. Layout repeats that wrapping through the caller's measuring
 * functions, with the overflow mode deciding the wrap width, whether words may be cut and whether
 * smaller sizes are tried. Offsets are bytes into UTF-8 text throughout, so a cut has to land on a
 * character boundary.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A tag takes exactly eight bytes, the brackets at offsets 0 and 7 around six hex digits. The
// length is tested first so that the later indexing stays inside the text.
std::optional<Color> colorTag(std::string_view text, std::size_t at) {
    if (at + 8 > text.size() || text[at] != '[' || text[at + 7] != ']') return std::nullopt;
    std::uint32_t hex = 0;
    for (std::size_t i = 1; i <= 6; ++i) {
        int d = hexDigit(text[at + i]);
        if (d < 0) return std::nullopt;
        // Each digit shifts the earlier ones up by four bits: "ff8000" builds 0xf, 0xff, 0xff8 and
        // so on up to 0xff8000.
        hex = hex * 16 + std::uint32_t(d);
    }
    return Color::rgb(hex);
}

// UTF-8 continuation bytes have the form 10xxxxxx, so skipping them lands on the next lead byte or
// the end of the text. The first step is unconditional, which guarantees progress.
std::size_t nextCharacter(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

struct Segment {
    std::size_t begin, end;
    std::optional<Color> color;
};

// Keeps the joined text beside the byte range and colour of each source run, so that a line break
// may fall anywhere, even inside a run, without losing colours. Segments are contiguous and in
// text order.
class Flattened {
public:
    explicit Flattened(const std::vector<TextRun>& runs) {
        for (const auto& run : runs) {
            segments_.push_back({plain_.size(), plain_.size() + run.text.size(), run.color});
            plain_ += run.text;
        }
    }
    const std::string& plain() const { return plain_; }
    std::vector<TextRun> runsBetween(std::size_t a, std::size_t b) const {
        std::vector<TextRun> runs;
        for (const auto& s : segments_) {
            // Intersects the wanted range with the segment. For segments 0..5 and 5..9, the range
            // 3..7 gives 3..5 in the first colour and 5..7 in the second; an empty overlap adds no
            // run.
            std::size_t from = std::max(a, s.begin), to = std::min(b, s.end);
            if (from < to) runs.push_back({plain_.substr(from, to - from), s.color});
        }
        return runs;
    }

private:
    std::string plain_;
    std::vector<Segment> segments_;
};

} // namespace

std::string TextLine::plain() const {
    std::string text;
    for (const auto& run : runs) text += run.text;
    return text;
}

std::vector<TextRun> TextLayout::parseMarkup(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> stack;
    auto current = [&]() -> std::optional<Color> {
        if (stack.empty()) return std::nullopt;
        return stack.back();
    };
    auto append = [&](std::string_view piece) {
        // A new run starts only when the colour differs from the last run's, so text before and
        // after an empty colour pair stays in one run.
        if (runs.empty() || runs.back().color != current()) runs.push_back({"", current()});
        runs.back().text += piece;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (auto color = colorTag(text, i)) {
            stack.push_back(*color);
            i += 8;
        } else if (text.substr(i, 3) == "[-]") {
            // A closing tag without an open colour is still swallowed, and the text keeps the
            // label's own colour.
            if (!stack.empty()) stack.pop_back();
            i += 3;
        } else {
            // Text is taken byte by byte; the bytes of a multi-byte character share one colour and
            // so rejoin in the same run.
            append(text.substr(i, 1));
            ++i;
        }
    }
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    return runs;
}

std::string TextLayout::stripMarkup(std::string_view text) {
    std::string plain;
    for (const auto& run : parseMarkup(text)) plain += run.text;
    return plain;
}

std::vector<TextLine> TextLayout::wrap(const std::vector<TextRun>& runs, float maxWidth, bool breakWords,
                                       const std::function<float(std::string_view)>& width) {
    Flattened flat(runs);
    const std::string& plain = flat.plain();
    std::string_view view(plain);
    // Zero or less means no width limit, so only newlines end a line.
    if (maxWidth <= 0) maxWidth = std::numeric_limits<float>::infinity();
    std::vector<TextLine> lines;
    auto emit = [&](std::size_t a, std::size_t b) {
        lines.push_back({flat.runsBetween(a, b), width(view.substr(a, b - a))});
    };
    std::size_t paragraph = 0;
    // The equality matters: empty text still gives one empty line, and "a\n" gives two lines, the
    // second empty.
    while (paragraph <= plain.size()) {
        std::size_t paragraphEnd = std::min(plain.find('\n', paragraph), plain.size());
        bool open = false;
        std::size_t lineStart = paragraph, lineEnd = paragraph;
        std::size_t i = paragraph;
        while (i < paragraphEnd) {
            if (plain[i] == ' ') {
                // Spaces are passed over without moving either line bound. Those between two words
                // on a line stay in it, while those at a paragraph's start, at a break or at the
                // end drop out.
                ++i;
                continue;
            }
            std::size_t wordEnd = i;
            while (wordEnd < paragraphEnd && plain[wordEnd] != ' ') ++wordEnd;
            // Measures the whole stretch from the line's start, inner spaces included, rather than
            // adding up word widths.
            if (open && width(view.substr(lineStart, wordEnd - lineStart)) <= maxWidth) {
                lineEnd = wordEnd;
            } else {
                if (open) emit(lineStart, lineEnd);
                open = true;
                lineStart = i;
                lineEnd = wordEnd;
                // A word wider than a line is cut between characters, the last piece left open.
                while (breakWords && width(view.substr(lineStart, lineEnd - lineStart)) > maxWidth) {
                    // At least one character goes on each piece, even if it alone is wider than
                    // the line; otherwise the loop would never advance.
                    std::size_t cut = nextCharacter(view, lineStart);
                    for (std::size_t next = nextCharacter(view, cut);
                         cut < lineEnd && width(view.substr(lineStart, next - lineStart)) <= maxWidth;
                         next = nextCharacter(view, next))
                        cut = next;
                    // What remains is a single character that cannot be divided, so it stays as
                    // the open line.
                    if (cut >= lineEnd) break;
                    emit(lineStart, cut);
                    lineStart = cut;
                }
            }
            i = wordEnd;
        }
        // A paragraph that is empty or holds only spaces still takes up a line.
        if (open)
            emit(lineStart, lineEnd);
        else
            lines.push_back({{}, 0});
        paragraph = paragraphEnd + 1;
    }
    return lines;
}

TextLayoutResult TextLayout::layout(const TextLayoutRequest& request, const TextMeasure& measure) {
    std::vector<TextRun> runs =
        request.markup ? parseMarkup(request.text) : std::vector<TextRun>{{std::string(request.text), std::nullopt}};
    auto attempt = [&](int px, bool breakWords, float wrapWidth) {
        TextLayoutResult r;
        r.pixelSize = px;
        r.lines = wrap(runs, wrapWidth, breakWords, [&](std::string_view s) { return measure.width(s, px); });
        float lineHeight = measure.lineHeight(px);
        auto heightOf = [&](std::size_t n) {
            // Spacing lies between lines, not after the last: three lines of 20 with spacing 4 are
            // 3 * 20 + 2 * 4 = 68 high.
            return n == 0 ? 0.f : float(n) * lineHeight + float(n - 1) * request.lineSpacing;
        };
        r.height = heightOf(r.lines.size());
        for (const auto& line : r.lines) r.width = std::max(r.width, line.width);
        // The small margin keeps float rounding from rejecting text that exactly fills the box.
        bool tooWide = r.width > request.maxWidth + 0.01f;
        bool tooTall = request.maxHeight > 0 && r.height > request.maxHeight + 0.01f;
        bool tooMany = request.maxLines > 0 && int(r.lines.size()) > request.maxLines;
        // Width counts against the fit only when a wrap width was given.
        r.fits = !(tooWide && wrapWidth > 0) && !tooTall && !tooMany;
        return std::pair{r, heightOf};
    };
    auto clampLines = [&](TextLayoutResult& r, auto heightOf, bool toHeight) {
        std::size_t keep = r.lines.size();
        if (request.maxLines > 0) keep = std::min(keep, std::size_t(request.maxLines));
        while (toHeight && keep > 1 && request.maxHeight > 0 && heightOf(keep) > request.maxHeight + 0.01f) --keep;
        if (keep < r.lines.size()) {
            r.lines.resize(keep);
            r.height = heightOf(keep);
            // The widest line may be among those dropped, so the width is measured anew over the
            // lines kept.
            r.width = 0;
            for (const auto& line : r.lines) r.width = std::max(r.width, line.width);
        }
    };
    switch (request.overflow) {
    case TextOverflow::ResizeFreely: {
        auto [r, heightOf] = attempt(request.pixelSize, false, 0);
        clampLines(r, heightOf, false);
        r.fits = true;
        return r;
    }
    case TextOverflow::ResizeHeight: {
        auto [r, heightOf] = attempt(request.pixelSize, true, request.maxWidth);
        clampLines(r, heightOf, false);
        r.fits = true;
        return r;
    }
    case TextOverflow::Clamp: {
        auto [r, heightOf] = attempt(request.pixelSize, true, request.maxWidth);
        // The fit describes the full text, before any lines are dropped.
        bool fitted = r.fits;
        clampLines(r, heightOf, true);
        r.fits = fitted;
        return r;
    }
    case TextOverflow::Shrink: break;
    }
    // Words stay whole here, so one that is too wide makes the size fail and leads to a smaller
    // size instead of a cut.
    auto [best, ignored] = attempt(request.pixelSize, false, request.maxWidth);
    if (best.fits) return best;
    // The largest size that fits, searched between the smallest and the requested one.
    int low = std::min(request.minimumPixelSize, request.pixelSize), high = request.pixelSize - 1;
    std::optional<TextLayoutResult> found;
    // Binary search, relying on smaller sizes fitting whenever a larger one does. With sizes 6 to
    // 15 it tries 10 first, then 13 if that fits or 7 if not. A minimum at or above the requested
    // size leaves the range empty.
    while (low <= high) {
        int mid = (low + high) / 2;
        auto [r, unused] = attempt(mid, false, request.maxWidth);
        if (r.fits) {
            found = r;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    if (found) return *found;
    // No size fitted with whole words, so the smallest is laid out again with words cut. The
    // result reports that it does not fit, even if the cutting made it do so.
    auto [r, heightOf] = attempt(std::min(request.minimumPixelSize, request.pixelSize), true, request.maxWidth);
    clampLines(r, heightOf, true);
    r.fits = false;
    return r;
}

} // namespace platform
