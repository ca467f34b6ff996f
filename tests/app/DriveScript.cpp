#include "tests/app/DriveScript.h"

#include "framework/facade/KVOPrefs.h"
#include "framework/utils/KVOUtils.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/storage/Preferences.h"
#include "tests/app/Subprocess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

fs::path runDriveScript(const std::string& name, app::TemporaryFolder& scratch, const fs::path& dataFolder,
                        std::chrono::seconds timeLimit, const std::string& windowSize) {
    std::ifstream in(fs::path(MULVER_SOURCE_CONTENT_DIR).parent_path() / "tests" / "app" / "scripts" / name);
    EXPECT_TRUE(in) << "no script " << name;
    std::stringstream text;
    text << in.rdbuf();
    const std::string script = std::regex_replace(text.str(), std::regex("^screenshot (\\S+)", std::regex::multiline),
                                                  "screenshot " + scratch.path().string() + "/$1");
    const fs::path path = scratch.path() / name;
    std::ofstream(path) << script;
    std::vector<std::string> arguments{"--script", path.string()};
    if (!windowSize.empty()) arguments.insert(arguments.end(), {"--size", windowSize});
    if (!dataFolder.empty()) arguments.insert(arguments.end(), {"--data-dir", dataFolder.string()});
    const auto run = runProgram(builtProgram("mulver-drive"), arguments,
                                {{"MULVER_CONTENT_DIR", std::string(MULVER_SOURCE_CONTENT_DIR)}}, timeLimit);
    EXPECT_EQ(run.code, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    return scratch.path();
}

void playSessions(const std::string& name, std::initializer_list<Session> sessions, std::chrono::seconds timeLimit) {
    app::TemporaryFolder scratch{name.c_str()};
    app::TemporaryFolder data{(name + "-data").c_str()};
    for (const Session& session : sessions) {
        if (session.before) session.before(data.path());
        const fs::path folder = runDriveScript(session.script, scratch, data.path(), timeLimit);
        for (const std::string& shot : session.screenshots)
            EXPECT_TRUE(fs::exists(folder / (shot + ".png"))) << session.script << ": " << shot;
        if (testing::Test::HasFailure()) return;
    }
}

void installedMinutesAgo(const fs::path& dataFolder, int minutes) {
    platform::PosixFileSystem files;
    platform::Preferences preferences(files, (dataFolder / KVOPrefs::fileName).string());
    ASSERT_TRUE(preferences.has("firstMulverGameOpenTime")) << "no game was installed in " << dataFolder;
    preferences.setInt("firstMulverGameOpenTime", KVOUtils::getTimeInMinutesAsInt() - minutes);
    preferences.remove("showSpecialToday");
    ASSERT_EQ(preferences.save(), platform::FileError::None);
}

} // namespace testing_support
