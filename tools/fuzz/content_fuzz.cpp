// The content loader reading one template and one scene file, with every class of the game registered.
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

namespace {

// The static's initialiser runs on the first call only, so the directories are created once and
// later calls return the same path. The process id in the name keeps fuzzers running side by side
// out of each other's files.
const std::filesystem::path& folder() {
    static const std::filesystem::path path = [] {
        auto made = std::filesystem::temp_directory_path() / ("mulver-content-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made / "templates");
        std::filesystem::create_directories(made / "scenes");
        return made;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Engine engine;
    static platform::ContentLoader loader(folder());
    // Both files get the same bytes. Each temporary stream is closed at the end of its statement,
    // so the data is on disk before the loader reads it.
    for (const char* file : {"templates/Fuzz.xml", "scenes/Fuzz.xml"})
        std::ofstream(folder() / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // The loader outlives a single input, so it is cleared after the files are rewritten and
    // before they are read.
    loader.clear();
    try {
        loader.prototype("Fuzz");
    } catch (const std::exception&) {}
    // A separate try block, so that an input rejected as a template is still tried as a scene.
    try {
        platform::Scene scene(0, "Fuzz");
        loader.buildScene("Fuzz", scene, false);
    } catch (const std::exception&) {}
    return 0;
}
