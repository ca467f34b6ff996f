/*
 * Maps a resource path to a CSV file below one process-wide content folder and reads it through
 * the shared file system. The folder is a function-local static, so it is set up on first use,
 * whichever caller comes first.
 */
#include "framework/localization/KVOTextResources.h"

#include "framework/files/KVOFilesUtils.h"

namespace {

std::string& folder() {
#ifdef MULVER_SOURCE_CONTENT_DIR
    static std::string current = MULVER_SOURCE_CONTENT_DIR;
#else
    static std::string current = "content";
#endif
    return current;
}

} // namespace

void KVOTextResources::setContentFolder(std::string newFolder) { folder() = std::move(newFolder); }

const std::string& KVOTextResources::contentFolder() { return folder(); }

std::string KVOTextResources::filePath(std::string_view resourcePath) {
    constexpr std::string_view data = "Data/";
    // With the folder "content", "Data/Shop" gives "content/texts/Shop.csv"; a path without the
    // prefix is kept whole.
    if (resourcePath.starts_with(data)) resourcePath.remove_prefix(data.size());
    return folder() + "/texts/" + std::string(resourcePath) + ".csv";
}

std::optional<std::string> KVOTextResources::load(std::string_view resourcePath) {
    auto text = KVOFilesUtils::fileSystem().readText(filePath(resourcePath));
    if (!text.ok()) return std::nullopt;
    return std::move(text).value();
}
