/*
 * Checks which links may be opened and how an accepted one reaches the program that opens it. A
 * small shell script takes the place of that program and writes the arguments it got into a
 * temporary folder, where the test reads them back. Refusals are checked through the return value
 * and the warnings in the log.
 */
#include "platform/net/XdgUrlOpener.h"

#include "platform/core/Log.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

TEST(UrlOpener, AllowsOnlyHttpHttpsAndMailto) {
    EXPECT_TRUE(UrlOpener::isAllowed("https://example.com/page?x=1"));
    EXPECT_TRUE(UrlOpener::isAllowed("HTTP://example.com"));
    EXPECT_TRUE(UrlOpener::isAllowed("mailto:support@example.com?subject=Mulver"));
    EXPECT_FALSE(UrlOpener::isAllowed("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::isAllowed("javascript:alert(1)"));
    // A web address needs the "//" after its scheme.
    EXPECT_FALSE(UrlOpener::isAllowed("https:relative"));
    EXPECT_FALSE(UrlOpener::isAllowed("https://example.com/a b"));
    EXPECT_FALSE(UrlOpener::isAllowed("https://example.com/\nx"));
    // A program could read a leading dash as the start of an option.
    EXPECT_FALSE(UrlOpener::isAllowed("-https://example.com"));
    EXPECT_FALSE(UrlOpener::isAllowed("mailto:"));
    EXPECT_FALSE(UrlOpener::isAllowed(""));
}

TEST(XdgUrlOpener, HandsTheUrlOverAsOneArgumentWithoutAShell) {
    test::TemporaryFolder folder;
    PosixFileSystem files;
    const std::string program = folder / "fake-open";
    const std::string output = folder / "argument";
    // The script writes the argument count and the first argument to a side file and then renames
    // it, so the test never reads a half-written result.
    ASSERT_EQ(files.writeText(program, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" + output + ".part\"\nmv \"" +
                                           output + ".part\" \"" + output + "\"\n"),
              FileError::None);
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);

    // A shell would expand the substitutions and split at the semicolon; the script must get the
    // text unchanged, as a single argument.
    const std::string url = "https://example.com/?q=$(touch${IFS}pwned);x='y'&z=`id`";
    ASSERT_TRUE(XdgUrlOpener(program).open(url));
    // The script may still be running when open returns.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!files.exists(output) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(files.readText(output).value(), "1|" + url);
    EXPECT_FALSE(files.exists(folder / "pwned"));
}

TEST(XdgUrlOpener, RefusesOtherSchemesAndAMissingProgram) {
    testing_support::LogSince log;
    EXPECT_FALSE(XdgUrlOpener("/nonexistent/program").open("file:///etc/passwd"));
    EXPECT_FALSE(XdgUrlOpener("/nonexistent/program").open("https://example.com"));
    const auto warnings = log.texts(LogLevel::Warning);
    // One warning for each call: the first link fails on its scheme, the second is allowed but its
    // program does not exist.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0], "Refused to open the link: file:///etc/passwd");
}
