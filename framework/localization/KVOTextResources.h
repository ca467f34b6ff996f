#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Text resources by their path, as "Data/Localization - Localization": a resource "Data/NAME" is the UTF-8
/// file texts/NAME.csv below the content folder.
class KVOTextResources {
public:
    /// The content folder; the app sets it from its data folder option.
    static void setContentFolder(std::string folder);
    static const std::string& contentFolder();
    static std::string filePath(std::string_view resourcePath);
    /// The resource's text; none when it is missing or unreadable.
    static std::optional<std::string> load(std::string_view resourcePath);
};
