/*
 * Plays two drive scripts at each of two window sizes and checks that every screenshot the scripts
 * name exists and has exactly the window's pixel size. The expected pictures are read from the
 * script text, so a screenshot line added to a script is checked without a change here. Both
 * scripts get the same data folder, the menu script after the first session.
 */
#include "tests/app/DriveScript.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The screenshots a script takes, in its order.
std::vector<std::string> shotsOf(const std::string& script) {
    std::ifstream in(fs::path(MULVER_SOURCE_CONTENT_DIR).parent_path() / "tests" / "app" / "scripts" / script);
    std::stringstream text;
    text << in.rdbuf();
    // The match iterator keeps positions in this string and a pointer to the regex, so both are
    // named locals that outlive the loop.
    const std::string all = text.str();
    std::vector<std::string> names;
    const std::regex shot("^screenshot (\\S+)", std::regex::multiline);
    for (auto it = std::sregex_iterator(all.begin(), all.end(), shot); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

/// A PNG's width and height, from its header.
std::array<unsigned, 2> pictureSize(const fs::path& png) {
    std::ifstream in(png, std::ios::binary);
    // A PNG opens with 8 signature bytes and 8 bytes of chunk length and type; width and height
    // follow at 16 and 20. The zero fill makes an empty file read as 0 by 0.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // Big-endian: the bytes 0, 0, 4, 0 give 4 << 8 = 1024.
    auto word = [&](std::size_t at) {
        return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 | head[at + 3];
    };
    return {word(16), word(20)};
}

struct LookTour : testing::TestWithParam<std::array<unsigned, 2>> {};

} // namespace

/// Every screen of a first session and of the main menu, photographed at the smallest supported window and at full
/// HD for a person to look at: with MULVER_SHOTS set the pictures are kept there as NAME-WxH.png.
TEST_P(LookTour, EveryScreenIsPhotographedAtTheWindowsSize) {
    const auto [width, height] = GetParam();
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    app::TemporaryFolder scratch{"mulver-look"};
    app::TemporaryFolder data{"mulver-look-data"};
    for (const char* script : {"look_first.drive", "look_menu.drive"}) {
        const fs::path folder =
            testing_support::runDriveScript(script, scratch, data.path(), std::chrono::seconds(600),
                                            {.startTime = testing_support::sessionDay, .windowSize = size});
        // HasFailure covers the whole test so far, so a wrong size among the first script's
        // pictures also ends the test here, after the second run.
        if (HasFailure()) return;
        for (const std::string& shot : shotsOf(script)) {
            const fs::path picture = folder / shot;
            ASSERT_TRUE(fs::exists(picture)) << script << ": " << shot;
            EXPECT_EQ(pictureSize(picture), (std::array<unsigned, 2>{width, height})) << shot;
            // The size in the name keeps the two instances from overwriting each other. The folder
            // must already exist, as copy_file creates none and throws.
            if (const char* keep = std::getenv("MULVER_SHOTS"))
                fs::copy_file(picture, fs::path(keep) / (picture.stem().string() + "-" + size + ".png"),
                              fs::copy_options::overwrite_existing);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LookTour,
                         testing::Values(std::array<unsigned, 2>{1024, 768}, std::array<unsigned, 2>{1920, 1080}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores;
                             // "1024x768" fits.
                             return std::to_string(info.param[0]) + "x" + std::to_string(info.param[1]);
                         });
