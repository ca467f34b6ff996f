#pragma once

#include "platform/graphics/Texture.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Widget.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class TextAlignment { Left, Center, Right };
enum class TextEffect { None, Outline, Shadow };

/// UTF-8 text in the widget's box: wrapped within its width, shrunk to fit, clamped or resizing the box,
/// with colour markup "[rrggbb]...[-]", an outline or shadow, and alignment. It is rasterised at the window's
/// real pixel size and kept until its text, size, colours or face change. A text that the text lookup knows (a
/// localization key) shows the lookup's text instead.
class Label : public Widget {
    MULVER_COMPONENT(Label, Widget)
public:
    std::string text;
    /// UI units.
    float fontSize = 24;
    /// A font file (found below the system's font folders when not a path); empty: the language's face.
    std::string font;
    TextAlignment alignment = TextAlignment::Center;
    TextOverflow overflow = TextOverflow::Shrink;
    int maxLines = 0;
    /// UI units between lines.
    float lineSpacing = 0;
    bool markup = true;
    TextEffect effect = TextEffect::None;
    Color effectColor = Color::black();
    /// Outline thickness or shadow offset, in UI units.
    float effectDistance = 1.5f;

    static void describe(Describe<Label>& d);

    /// What a label whose text is `text` shows instead; none shows the text as it is.
    using TextLookup = std::function<std::optional<std::string>(std::string_view text)>;
    /// One lookup for every label (the game's localization table); none to show texts as they are.
    static void setTextLookup(TextLookup lookup);

    void setText(std::string newText) { text = std::move(newText); }
    /// The text as the label shows it: through the text lookup.
    std::string shownText() const;
    /// Lays the text out now (resizing the box where the overflow says so) and returns the layout, in pixels.
    const TextLayoutResult& processText();
    /// Window pixels per UI unit of this label, with its scale.
    float pixelScale() const;
    /// The text's size in UI units, after layout.
    Vec2 printedSize();
    /// Rasterisations so far, for tests of the cache.
    int renderCount() const { return renders_; }

    void draw(UIDrawContext& context) override;

private:
    struct Key {
        std::string text;
        int pixelSize;
        Vec2 box;
        std::string face;
        Color color, effectColor;
        TextAlignment alignment;
        TextOverflow overflow;
        TextEffect effect;
        int maxLines;
        float lineSpacing, effectDistance;
        bool markup;
        bool operator==(const Key&) const = default;
    };
    Key currentKey() const;
    std::string facePath() const;

    std::optional<Key> laidOutFor_;
    TextLayoutResult layout_;
    std::optional<Key> renderedFor_;
    Texture texture_;
    int renders_ = 0;
};

} // namespace platform
