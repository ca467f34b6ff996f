#pragma once

#include "platform/core/Math.h"
#include "platform/ui/TextLayout.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Surface;
// SDL_ttf's own name for its font type.
typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace platform {

/// How a text's pixels are drawn: the face, and an outline or a drop shadow in another colour.
struct TextStyle {
    std::filesystem::path face;
    Color color = Color::white();
    enum class Effect { None, Outline, Shadow } effect = Effect::None;
    Color effectColor = Color::black();
    /// Outline thickness or shadow offset, in pixels.
    int effectPixels = 1;
    /// 0 left, 0.5 centre, 1 right, for lines shorter than the widest.
    float alignment = 0;
    int lineSpacing = 0;
};

/// TrueType faces through SDL_ttf: one face per language with a fallback face for characters the language's
/// face lacks, measuring and rasterising text at real pixel sizes. One per process.
class FontLibrary {
public:
    static FontLibrary& shared();
    ~FontLibrary();

    /// The face of a language ("" is the default for languages without their own).
    void setFace(const std::string& language, std::filesystem::path file);
    void setFallbackFace(std::filesystem::path file);
    void setLanguage(std::string language) { language_ = std::move(language); }
    const std::string& language() const { return language_; }
    /// The face for a language, else the default face.
    std::filesystem::path faceFor(std::string_view language) const;
    const std::filesystem::path& fallbackFace() const { return fallback_; }
    /// A font file of that name below the system's font folders.
    static std::optional<std::filesystem::path> findSystemFont(std::string_view fileName);

    float measure(std::string_view utf8, int pixelSize, const std::filesystem::path& face);
    float lineHeight(int pixelSize, const std::filesystem::path& face);
    TextMeasure measurer(const std::filesystem::path& face);
    /// The laid-out lines as straight-alpha RGBA pixels, colours baked in; null for no text. The caller owns it.
    SDL_Surface* render(const TextLayoutResult& layout, const TextStyle& style);

private:
    FontLibrary();
    TTF_Font* font(const std::filesystem::path& face, int pixelSize, int outline = 0);
    /// Splits text into stretches each drawn by one face: the given one, or the fallback where it lacks a glyph.
    std::vector<std::pair<std::string, TTF_Font*>> byFace(std::string_view utf8, const std::filesystem::path& face,
                                                          int pixelSize, int outline);

    /// The face file's bytes, read once: every size of it opens from memory, not the file again.
    const std::vector<unsigned char>* bytesOf(const std::filesystem::path& face);

    std::map<std::string, std::filesystem::path> faces_;
    std::filesystem::path fallback_;
    std::string language_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
    std::map<std::string, std::vector<unsigned char>> bytes_;
    bool ready_ = false;
};

} // namespace platform
