#pragma once

#include "platform/graphics/Sprite.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Sprites by name from SVG files below a content root: "tiles/grass_ground" is <root>/tiles/grass_ground.svg.
/// The root <svg> element gives the natural size (width and height, else its view box) and, optionally,
/// `data-border="left bottom right top"` in sprite pixels and `data-pivot="x y"`.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path root);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    /// The library content and components use; null before one is made. The newest library is current
    /// until it is destroyed.
    static SpriteLibrary* current();

    const std::filesystem::path& root() const { return root_; }
    bool exists(std::string_view name) const;
    /// The sprite, or an empty one and an error line, once per name, when there is no such file (or it is not a
    /// readable SVG). Ask `exists` first where a sprite may be missing.
    Sprite find(std::string_view name);
    /// The sprite, or a ContentError naming it.
    Sprite get(std::string_view name);
    /// Adds or replaces a sprite made in code.
    void add(const Sprite& sprite);
    /// Forgets every rasterisation (after the output size changed a lot, say); sprites stay valid.
    void trimTextures();

private:
    Sprite read(std::string_view name) const;

    std::filesystem::path root_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::set<std::string, std::less<>> reportedMissing_;
    SpriteLibrary* previous_ = nullptr;
};

} // namespace platform
