/*
 * Loads sprites from SVG files on first request and keeps them by name. A lookup tries the map,
 * then reads the file, takes size, border and pivot from the root element and stores the document
 * text for later rasterising. Nothing is rasterised here. Failed reads are not stored, so a later
 * lookup tries the file again.
 */
#include "platform/graphics/SpriteLibrary.h"

#include "platform/core/Log.h"
#include "platform/graphics/SpriteAsset.h"
#include "platform/scene/FieldTraits.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace platform {

namespace {
SpriteLibrary* currentLibrary = nullptr;

/// "128", "128px" or "128.5" as a number; other units and percentages are not sizes.
std::optional<float> svgLength(const char* text) {
    // Zero and negative lengths are refused too, so the caller falls back to the view box. "128
    // px" is refused because of the space.
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (end == text || value <= 0) return std::nullopt;
    std::string_view rest(end);
    if (!rest.empty() && rest != "px") return std::nullopt;
    return value;
}

std::vector<float> numbers(const char* text) {
    std::vector<float> values;
    std::string_view rest(text ? text : "");
    while (!rest.empty()) {
        const auto start = rest.find_first_not_of(" ,\t\n");
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        std::string item(rest.substr(0, rest.find_first_of(" ,\t\n")));
        rest.remove_prefix(item.size());
        char* end = nullptr;
        const float value = std::strtof(item.c_str(), &end);
        // One item that is not a number empties the whole list, so the callers' size checks fail
        // and the defaults stay. "0 0 128,64" gives four values.
        if (end == item.c_str()) return {};
        values.push_back(value);
    }
    return values;
}

bool validName(std::string_view name) {
    // Names are joined to the root as paths, so parent steps, absolute paths and backslashes are
    // refused.
    return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
           name.find('\\') == std::string_view::npos;
}
} // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path root) : root_(std::move(root)), previous_(currentLibrary) {
    currentLibrary = this;
}

SpriteLibrary::~SpriteLibrary() {
    // Hands back to the library that was current when this one was made; destroying one that is
    // not current changes nothing.
    if (currentLibrary == this) currentLibrary = previous_;
}

SpriteLibrary* SpriteLibrary::current() { return currentLibrary; }

bool SpriteLibrary::exists(std::string_view name) const {
    // Sprites added in code count although they have no file. For a file, its presence is enough:
    // it is not parsed here.
    if (sprites_.find(name) != sprites_.end()) return true;
    std::error_code error;
    return validName(name) && std::filesystem::is_regular_file(root_ / (std::string(name) + ".svg"), error);
}

Sprite SpriteLibrary::find(std::string_view name) {
    if (auto found = sprites_.find(name); found != sprites_.end()) return found->second;
    Sprite sprite = read(name);
    if (sprite)
        sprites_.emplace(std::string(name), sprite);
    else if (!name.empty() && reportedMissing_.emplace(name).second)
        logError("unknown sprite \"" + std::string(name) + "\"");
    return sprite;
}

Sprite SpriteLibrary::read(std::string_view name) const {
    if (!validName(name)) return {};
    std::ifstream file(root_ / (std::string(name) + ".svg"), std::ios::binary);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();

    auto asset = std::make_shared<SpriteAsset>();
    asset->name = std::string(name);
    asset->svg = std::move(text).str();
    pugi::xml_document document;
    // Parses a copy of the text, so the stored document stays as it was read.
    if (!document.load_buffer(asset->svg.data(), asset->svg.size())) return {};
    auto svg = document.child("svg");
    if (!svg) return {};
    auto width = svgLength(svg.attribute("width").value());
    auto height = svgLength(svg.attribute("height").value());
    auto box = numbers(svg.attribute("viewBox").value());
    // One missing length replaces both, so that width and height come from the same source: "0 0
    // 128 64" gives 128 by 64.
    if ((!width || !height) && box.size() == 4) {
        width = box[2];
        height = box[3];
    }
    if (!width || !height) return {};
    asset->pixelSize = {*width, *height};
    if (auto border = numbers(svg.attribute("data-border").value()); border.size() == 4)
        asset->border = {border[0], border[1], border[2], border[3]};
    if (auto pivot = numbers(svg.attribute("data-pivot").value()); pivot.size() == 2)
        asset->pivot = {pivot[0], pivot[1]};

    Sprite sprite;
    sprite.asset_ = std::move(asset);
    return sprite;
}

Sprite SpriteLibrary::get(std::string_view name) {
    // Asking first keeps a missing file from being logged as well as thrown. A file that is there
    // but cannot be read as a sprite does both.
    Sprite sprite = exists(name) ? find(name) : Sprite();
    if (!sprite) throw ContentError("unknown sprite \"" + std::string(name) + "\"");
    return sprite;
}

void SpriteLibrary::add(const Sprite& sprite) {
    // Replacing changes what later lookups return; handles already given out keep their old asset.
    if (sprite) sprites_.insert_or_assign(sprite.name(), sprite);
}

void SpriteLibrary::trimTextures() {
    // Fixed textures stay, so sprites made from a texture and those that failed draw as before.
    // The others are rasterised again when next drawn.
    for (auto& [name, sprite] : sprites_)
        if (sprite.asset_) sprite.asset_->rasters.clear();
}

} // namespace platform
