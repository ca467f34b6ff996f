/*
 * Turns a label's text into a texture and draws it, with two caches behind each other. draw calls
 * processText, which builds a Key from the current fields, scale, shown text and face, and lays
 * out again only when that key differs from laidOutFor_. draw then rasterises only when
 * renderedFor_ differs from laidOutFor_. Layout works in window pixels while box sizes are in UI
 * units, so pixelScale converts between the two.
 */
#include "platform/ui/Label.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIRoot.h"

#include <SDL.h>

#include <cmath>
#include <map>

namespace platform {

MULVER_REGISTER_COMPONENT(Label)

namespace {

// A function-local static is built at first use, so a lookup can be set before this file's other
// statics exist.
Label::TextLookup& textLookup() {
    static Label::TextLookup lookup;
    return lookup;
}

} // namespace

void Label::setTextLookup(TextLookup lookup) { textLookup() = std::move(lookup); }

// The lookup is asked only for non-empty text, and an empty optional from it falls back to the
// text itself.
std::string Label::shownText() const {
    if (const TextLookup& lookup = textLookup(); lookup && !text.empty())
        if (auto shown = lookup(text)) return *std::move(shown);
    return text;
}

void Label::describe(Describe<Label>& d) {
    d.field("text", &Label::text)
        .field("fontSize", &Label::fontSize)
        .field("font", &Label::font)
        .field("alignment", &Label::alignment)
        .field("overflow", &Label::overflow)
        .field("maxLines", &Label::maxLines)
        .field("lineSpacing", &Label::lineSpacing)
        .field("markup", &Label::markup)
        .field("effect", &Label::effect)
        .field("effectColor", &Label::effectColor)
        .field("effectDistance", &Label::effectDistance);
}

// At 1.5 pixels per unit and a vertical scale of 2 this gives 3. The absolute value keeps mirrored
// labels positive, and a scale of 0 counts as 1 because callers divide by the result.
float Label::pixelScale() const {
    UIRoot* r = root();
    float scale = std::abs(object().lossyScale().y);
    return (r ? r->pixelsPerUnit() : 1.f) * (scale > 0 ? scale : 1.f);
}

std::string Label::facePath() const {
    if (font.empty()) {
        auto& fonts = FontLibrary::shared();
        return fonts.faceFor(fonts.language()).string();
    }
    // A slash marks a path, which is used as it stands; a bare name goes through the search below.
    if (font.find('/') != std::string::npos) return font;
    static std::map<std::string, std::string> found;
    auto it = found.find(font);
    if (it == found.end()) {
        auto path = FontLibrary::findSystemFont(font);
        // A failed search is stored as an empty path, so each name is searched once per run, for
        // all labels together.
        it = found.emplace(font, path ? path->string() : std::string()).first;
    }
    return it->second.empty() ? FontLibrary::shared().faceFor("").string() : it->second;
}

// Holds resolved text and face, so a new language or lookup changes the key without the fields
// changing. Colour alpha is forced to 1: fading a label must not cause a new layout or raster.
Label::Key Label::currentKey() const {
    float ps = pixelScale();
    return {shownText(),
            std::max(1, int(std::lround(fontSize * ps))),
            size,
            facePath(),
            color.withAlpha(1),
            effectColor,
            alignment,
            overflow,
            effect,
            maxLines,
            lineSpacing,
            effectDistance,
            markup};
}

const TextLayoutResult& Label::processText() {
    Key key = currentKey();
    if (laidOutFor_ && *laidOutFor_ == key) return layout_;
    float ps = pixelScale();
    TextLayoutRequest request;
    request.text = key.text;
    request.markup = markup;
    request.pixelSize = key.pixelSize;
    // Shrinking stops at 6 UI units, at least 4 pixels, and never above the wanted size: at scale
    // 1 a 5 pixel font gets 5, not 6.
    request.minimumPixelSize = std::min(key.pixelSize, std::max(4, int(std::lround(6 * ps))));
    request.maxWidth = size.x * ps;
    request.maxHeight = size.y * ps;
    request.overflow = overflow;
    request.maxLines = maxLines;
    request.lineSpacing = std::round(lineSpacing * ps);
    layout_ = TextLayout::layout(request, FontLibrary::shared().measurer(key.face));
    if (overflow == TextOverflow::ResizeFreely) setSize({layout_.width / ps, layout_.height / ps});
    if (overflow == TextOverflow::ResizeHeight) setSize({size.x, layout_.height / ps});
    // The key is taken again because setSize may have changed the box, which is part of it;
    // storing the earlier key would make the next call lay out again.
    laidOutFor_ = currentKey();
    return layout_;
}

Vec2 Label::printedSize() {
    const auto& l = processText();
    float ps = pixelScale();
    return {l.width / ps, l.height / ps};
}

void Label::draw(UIDrawContext& context) {
    processText();
    if (!renderedFor_ || *renderedFor_ != *laidOutFor_) {
        TextStyle style;
        style.face = laidOutFor_->face;
        style.color = color.withAlpha(1);
        style.effect = effect == TextEffect::Outline  ? TextStyle::Effect::Outline
                       : effect == TextEffect::Shadow ? TextStyle::Effect::Shadow
                                                      : TextStyle::Effect::None;
        style.effectColor = effectColor;
        style.effectPixels = std::max(1, int(std::lround(effectDistance * pixelScale())));
        style.alignment = alignment == TextAlignment::Left ? 0.f : alignment == TextAlignment::Center ? 0.5f : 1.f;
        style.lineSpacing = int(std::lround(lineSpacing * pixelScale()));
        texture_ = Texture::adoptSurface(FontLibrary::shared().render(layout_, style));
        renderedFor_ = laidOutFor_;
        ++renders_;
    }
    if (!texture_) return;
    float ps = pixelScale();
    Vec2 extent{float(texture_.width()) / ps, float(texture_.height()) / ps};
    Rect box = localRect();
    float along = alignment == TextAlignment::Left ? 0.f : alignment == TextAlignment::Center ? 0.5f : 1.f;
    // The free width is shared out by alignment: an 80 unit text centred in a 200 unit box starts
    // 60 in. Vertically it is always centred.
    Vec2 origin{box.x + along * (box.width - extent.x), box.center().y - extent.y / 2};
    Affine m = context.localToPixels(object());
    // The text colour is already in the texture, so the tint carries only alpha.
    Color tint = Color::white().withAlpha(drawColor().a);
    if (m.b == 0 && m.c == 0 && m.a > 0) {
        // Unrotated text lands on whole pixels, one texel per pixel, for sharp glyphs.
        Vec2 topLeft = m.apply({origin.x, origin.y + extent.y});
        Rect pixels{std::round(topLeft.x), std::round(topLeft.y), float(texture_.width()), float(texture_.height())};
        context.list().addRect(texture_, pixels, {0, 0, 1, 1}, tint);
        return;
    }
    context.drawTexture(object(), texture_, {origin.x, origin.y, extent.x, extent.y}, tint);
}

} // namespace platform
