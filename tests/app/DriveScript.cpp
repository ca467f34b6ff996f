/*
 * Runs the driver program on a script as a separate process and prepares the data folder it plays
 * on. A script is first rewritten into the scratch folder so that its pictures land there, then
 * the program's exit code and output are checked. A play repeats this for several sessions on one
 * data folder, letting each session's preparation edit the saves in between. The preparations
 * write the same preference and cache files that the game reads, dated to the session day, so they
 * work only while no game runs on that folder.
 */
#include "tests/app/DriveScript.h"

#include "app/ServiceWiring.h"
#include "framework/facade/KVOPrefs.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/ManualClock.h"
#include "platform/services/AccountSettings.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/PosixFileSystem.h"
#include "platform/storage/Preferences.h"
#include "services/remote_config/BackendAPI.h"
#include "services/remote_config/ResponseConfigData.h"
#include "tests/app/Subprocess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

/// What the game's clock reads at the session day's noon, as `read` answers it.
template <class Read>
auto onSessionDay(Read read) {
    // The session day is in seconds and the clock takes milliseconds. The clock is shared by the
    // whole test process, so it is replaced just for the one reading.
    KVOUtils::setClock(std::make_shared<platform::ManualClock>(sessionDay * 1000));
    const auto value = read();
    KVOUtils::setClock(nullptr);
    return value;
}

} // namespace

fs::path runDriveScript(const std::string& name, app::TemporaryFolder& scratch, const fs::path& dataFolder,
                        std::chrono::seconds timeLimit, const Launch& launch) {
    std::ifstream in(fs::path(MULVER_SOURCE_CONTENT_DIR).parent_path() / "tests" / "app" / "scripts" / name);
    EXPECT_TRUE(in) << "no script " << name;
    std::stringstream text;
    text << in.rdbuf();
    // With multiline, ^ matches at the start of every script line, so "screenshot a.png" becomes
    // "screenshot SCRATCH/a.png". An indented command would not match and would keep its own path.
    const std::string script = std::regex_replace(text.str(), std::regex("^screenshot (\\S+)", std::regex::multiline),
                                                  "screenshot " + scratch.path().string() + "/$1");
    const fs::path path = scratch.path() / name;
    std::ofstream(path) << script;
    std::vector<std::string> arguments{"--script", path.string()};
    if (!launch.windowSize.empty()) arguments.insert(arguments.end(), {"--size", launch.windowSize});
    if (!dataFolder.empty()) arguments.insert(arguments.end(), {"--data-dir", dataFolder.string()});
    if (launch.startTime) arguments.insert(arguments.end(), {"--start-time", std::to_string(*launch.startTime)});
    if (launch.seed) arguments.insert(arguments.end(), {"--seed", std::to_string(*launch.seed)});
    auto environment = launch.environment;
    environment["MULVER_CONTENT_DIR"] = std::string(MULVER_SOURCE_CONTENT_DIR);
    const auto run = runProgram(builtProgram("mulver-drive"), arguments, environment, timeLimit);
    // A failure shows the last 3000 characters of the output. The size is compared first because
    // the subtraction is unsigned and would wrap on a shorter output.
    EXPECT_EQ(run.code, 0) << run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0);
    // A sprite, sound or text the game asked for by a name that content lacks.
    std::istringstream lines(run.output);
    // These messages do not end the run, so a script can exit with 0 and still have logged one.
    // Each such line becomes a failure of its own.
    for (std::string line; std::getline(lines, line);)
        for (const char* missing :
             {"unknown sprite \"", "KVOAudio: no sound group", "Localization: no text for the key"})
            if (line.find(missing) != std::string::npos) ADD_FAILURE() << name << ": " << line;
    return scratch.path();
}

void playSessions(const std::string& name, std::initializer_list<Session> sessions, std::chrono::seconds timeLimit) {
    app::TemporaryFolder scratch{name.c_str()};
    app::TemporaryFolder data{(name + "-data").c_str()};
    for (const Session& session : sessions) {
        if (session.before) session.before(data.path());
        // The braces fill the first member of Launch, the start time; the other members keep their
        // defaults.
        const fs::path folder = runDriveScript(session.script, scratch, data.path(), timeLimit, {sessionDay});
        for (const std::string& shot : session.screenshots)
            EXPECT_TRUE(fs::exists(folder / (shot + ".png"))) << session.script << ": " << shot;
        // The check also catches a failed assertion inside the preparation, which returns from
        // that function alone and not from this one.
        if (testing::Test::HasFailure()) return;
    }
}

void installedMinutesAgo(const fs::path& dataFolder, int minutes) {
    platform::PosixFileSystem files;
    platform::Preferences preferences(files, (dataFolder / KVOPrefs::fileName).string());
    // The key exists once a game has run on this folder, so an earlier session must come first.
    // For 60 minutes the stored time becomes the noon's minute count less 60.
    ASSERT_TRUE(preferences.has("firstMulverGameOpenTime")) << "no game was installed in " << dataFolder;
    preferences.setInt("firstMulverGameOpenTime", onSessionDay(KVOUtils::getTimeInMinutesAsInt) - minutes);
    preferences.remove("showSpecialToday");
    ASSERT_EQ(preferences.save(), platform::FileError::None);
}

void cachedVersionReply(const fs::path& dataFolder, const std::string& newest, bool forceOlder) {
    platform::PosixFileSystem files;
    // The reply is enciphered with the account settings the game reads from the content.
    const platform::AccountSettings previous = platform::AccountSettings::current();
    // The settings are global to the process. They must be in place before the encrypt call below,
    // and the previous ones are put back right after it so that other tests keep theirs.
    platform::AccountSettings::set(app::ServiceWiring::loadSettings(files, MULVER_SOURCE_CONTENT_DIR, dataFolder));
    ResponseConfigData record;
    record.versionApp_Android = newest;
    record.versionUrlAndroid = "https://mulver.example/update";
    record.versionForceUpdate = forceOlder;
    const platform::Json envelope = {
        {"status", "OK"}, {"message", ""}, {"response", BackendAPI::encrypt(record.toJsonText())}};
    platform::AccountSettings::set(previous);
    const BackendAPI api;
    // The file starts with the UTF-8 byte order mark, and binary mode keeps the bytes as written.
    std::ofstream(dataFolder / api.cacheApiFileName, std::ios::binary) << "\xEF\xBB\xBF" << envelope.dump() << "\n";
    platform::Preferences preferences(files, (dataFolder / KVOPrefs::fileName).string());
    // The cache file's name doubles as the preference key under which the day of the reply is
    // kept.
    preferences.setInt(api.cacheApiFileName, onSessionDay(KVOUtils::getTodaysDay));
    ASSERT_EQ(preferences.save(), platform::FileError::None);
}

} // namespace testing_support
