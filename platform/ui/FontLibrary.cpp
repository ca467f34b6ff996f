#include "platform/ui/FontLibrary.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform {

namespace {

constexpr const char* defaultFaceFile = "DejaVuSans-Bold.ttf";
constexpr const char* fallbackFaceFile = "NotoSans-Bold.ttf";

char32_t decode(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    unsigned c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
    i += std::size_t(extra) + 1;
    return cp;
}

/// Lays `glyphs` (white, coverage in alpha) tinted by `tint` over `target` at (x, y), straight alpha.
void blendOver(SDL_Surface* target, SDL_Surface* glyphs, int x, int y, const Color& tint) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    const float tr = tint.r * 255, tg = tint.g * 255, tb = tint.b * 255;
    for (int row = 0; row < src->h; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= target->h) continue;
        auto* s = static_cast<std::uint8_t*>(src->pixels) + row * src->pitch;
        auto* d = static_cast<std::uint8_t*>(target->pixels) + ty * target->pitch;
        for (int col = 0; col < src->w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= target->w) continue;
            float a = float(s[col * 4 + 3]) / 255 * tint.a;
            if (a <= 0) continue;
            std::uint8_t* p = d + tx * 4;
            float da = float(p[3]) / 255;
            float outA = a + da * (1 - a);
            auto channel = [&](float srcValue, std::uint8_t dst) {
                return std::uint8_t(
                    std::lround(std::clamp((srcValue * a + float(dst) * da * (1 - a)) / outA, 0.f, 255.f)));
            };
            p[0] = channel(tr, p[0]);
            p[1] = channel(tg, p[1]);
            p[2] = channel(tb, p[2]);
            p[3] = std::uint8_t(std::lround(std::clamp(outA * 255, 0.f, 255.f)));
        }
    }
    SDL_FreeSurface(src);
}

} // namespace

FontLibrary& FontLibrary::shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (auto face = findSystemFont(defaultFaceFile)) faces_[""] = *face;
    if (auto face = findSystemFont(fallbackFaceFile)) fallback_ = *face;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

void FontLibrary::setFace(const std::string& language, std::filesystem::path file) {
    faces_[language] = std::move(file);
}

void FontLibrary::setFallbackFace(std::filesystem::path file) { fallback_ = std::move(file); }

std::filesystem::path FontLibrary::faceFor(std::string_view language) const {
    if (auto it = faces_.find(std::string(language)); it != faces_.end()) return it->second;
    if (auto it = faces_.find(""); it != faces_.end()) return it->second;
    return fallback_;
}

std::optional<std::filesystem::path> FontLibrary::findSystemFont(std::string_view fileName) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error))
            if (it->path().filename() == fileName) return it->path();
    }
    return std::nullopt;
}

TTF_Font* FontLibrary::font(const std::filesystem::path& face, int pixelSize, int outline) {
    if (!ready_) {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            logError(std::string("font library: ") + TTF_GetError());
            return nullptr;
        }
        ready_ = true;
    }
    if (face.empty()) return nullptr;
    auto key = std::tuple(face.string(), pixelSize, outline);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const auto* bytes = bytesOf(face);
    TTF_Font* opened =
        bytes ? TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, std::max(1, pixelSize))
              : nullptr;
    if (!opened)
        logError("font library: cannot open \"" + face.string() + "\": " + TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(opened, outline);
    open_[key] = opened;
    return opened;
}

const std::vector<unsigned char>* FontLibrary::bytesOf(const std::filesystem::path& face) {
    const std::string key = face.string();
    if (auto it = bytes_.find(key); it != bytes_.end()) return &it->second;
    std::ifstream file(face, std::ios::binary);
    if (!file) {
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof()) {
        SDL_SetError("cannot read the file");
        return nullptr;
    }
    return &bytes_.emplace(key, std::move(bytes)).first->second;
}

std::vector<std::pair<std::string, TTF_Font*>>
FontLibrary::byFace(std::string_view utf8, const std::filesystem::path& face, int pixelSize, int outline) {
    std::vector<std::pair<std::string, TTF_Font*>> stretches;
    TTF_Font* primary = font(face, pixelSize, outline);
    // The fallback face opens at a size only when a text needs it there.
    const bool hasFallback = !fallback_.empty() && fallback_ != face;
    TTF_Font* fallback = nullptr;
    auto openFallback = [&] {
        if (!fallback) fallback = font(fallback_, pixelSize, outline);
        return fallback;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        char32_t cp = decode(utf8, i);
        TTF_Font* f = primary;
        if (hasFallback && cp > 0x7f && (!primary || !TTF_GlyphIsProvided32(primary, Uint32(cp))) && openFallback() &&
            TTF_GlyphIsProvided32(fallback, Uint32(cp)))
            f = fallback;
        if (!f && hasFallback) f = openFallback();
        if (stretches.empty() || stretches.back().second != f) stretches.push_back({"", f});
        stretches.back().first += utf8.substr(start, i - start);
    }
    return stretches;
}

float FontLibrary::measure(std::string_view utf8, int pixelSize, const std::filesystem::path& face) {
    float width = 0;
    for (auto& [text, f] : byFace(utf8, face, pixelSize, 0)) {
        int w = 0, h = 0;
        if (f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0)
            width += float(w);
        else
            width += float(text.size()) * float(pixelSize) * 0.5f;
    }
    return width;
}

float FontLibrary::lineHeight(int pixelSize, const std::filesystem::path& face) {
    TTF_Font* f = font(face, pixelSize);
    return f ? float(TTF_FontLineSkip(f)) : float(pixelSize) * 1.2f;
}

TextMeasure FontLibrary::measurer(const std::filesystem::path& face) {
    return {[this, face](std::string_view s, int px) { return measure(s, px, face); },
            [this, face](int px) { return lineHeight(px, face); }};
}

SDL_Surface* FontLibrary::render(const TextLayoutResult& layout, const TextStyle& style) {
    if (layout.lines.empty() || layout.width <= 0) return nullptr;
    const int px = layout.pixelSize;
    const int pad = style.effect == TextStyle::Effect::None ? 0 : std::max(0, style.effectPixels);
    const int skip = int(lineHeight(px, style.face));
    const int lines = int(layout.lines.size());
    const int width = int(std::ceil(layout.width)) + 2 * pad;
    const int height = lines * skip + (lines - 1) * style.lineSpacing + 2 * pad;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_memset(target->pixels, 0, std::size_t(target->pitch) * std::size_t(target->h));

    auto drawPass = [&](int outline, Vec2 shift, const Color* only) {
        for (int i = 0; i < lines; ++i) {
            const TextLine& line = layout.lines[std::size_t(i)];
            float x = float(pad) + style.alignment * (layout.width - line.width);
            int y = pad + i * (skip + style.lineSpacing);
            for (const TextRun& run : line.runs) {
                Color tint = only ? *only : run.color ? run.color->withAlpha(style.color.a) : style.color;
                for (auto& [text, f] : byFace(run.text, style.face, px, 0)) {
                    int advance = 0, h = 0;
                    if (f) TTF_SizeUTF8(f, text.c_str(), &advance, &h);
                    TTF_Font* drawn = outline > 0 ? nullptr : f;
                    if (outline > 0)
                        for (auto& [same, g] : byFace(text, style.face, px, outline)) drawn = g;
                    if (drawn && text.find_first_not_of(' ') != std::string::npos) {
                        if (SDL_Surface* glyphs =
                                TTF_RenderUTF8_Blended(drawn, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                            blendOver(target, glyphs, int(std::round(x + shift.x)) - outline,
                                      y + int(shift.y) - outline, tint);
                            SDL_FreeSurface(glyphs);
                        }
                    }
                    x += float(advance);
                }
            }
        }
    };
    if (style.effect == TextStyle::Effect::Outline && pad > 0) drawPass(pad, {}, &style.effectColor);
    if (style.effect == TextStyle::Effect::Shadow && pad > 0) drawPass(0, {float(pad), float(pad)}, &style.effectColor);
    drawPass(0, {}, nullptr);
    return target;
}

} // namespace platform
