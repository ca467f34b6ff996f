#include "app/TemporaryFolder.h"
#include "tests/app/Subprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// Runs one of the driver scripts beside this test on the real content, with its screenshots in a scratch folder;
/// answers the scratch folder.
fs::path runScript(const std::string& name, app::TemporaryFolder& scratch) {
    std::ifstream in(fs::path(MULVER_SOURCE_CONTENT_DIR).parent_path() / "tests" / "app" / "scripts" / name);
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = std::regex_replace(text.str(), std::regex("^screenshot (\\S+)", std::regex::multiline),
                                                  "screenshot " + scratch.path().string() + "/$1");
    const fs::path path = scratch.path() / name;
    std::ofstream(path) << script;
    const auto run = testing_support::runProgram(
        testing_support::builtProgram("mulver-drive"), {"--script", path.string()},
        {{"MULVER_CONTENT_DIR", std::string(MULVER_SOURCE_CONTENT_DIR)}}, std::chrono::seconds(240));
    EXPECT_EQ(run.code, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    return scratch.path();
}

TEST(DriveScripts, TheBootScriptSeesTheStartUpReachTheIntro) {
    app::TemporaryFolder scratch{"mulver-drive-boot"};
    runScript("boot.drive", scratch);
}

TEST(DriveScripts, TheGameSceneScriptPlaysEachWorldAndTakesItsPictures) {
    app::TemporaryFolder scratch{"mulver-drive-scene"};
    const fs::path folder = runScript("game_scene.drive", scratch);
    for (const char* world : {"grass", "ice", "cloud"})
        for (const char* where : {"surface", "deep"})
            EXPECT_TRUE(fs::exists(folder / (std::string(world) + "_" + where + ".png"))) << world << " " << where;
}

} // namespace
