/*
 * Checks how a display name is picked out of os-release text, then reads the real machine through
 * the POSIX file system, so the second test needs a Linux host.
 */
#include "platform/device/DeviceInfo.h"

#include "platform/storage/PosixFileSystem.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DeviceInfo, TakesThePrettyNameOfOsRelease) {
    EXPECT_EQ(DeviceInfo::prettyName(
                  "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n"),
              "Debian GNU/Linux 12 (bookworm)");
    // Without a PRETTY_NAME line the NAME value is used, quoted or not.
    EXPECT_EQ(DeviceInfo::prettyName("NAME=Arch\n"), "Arch");
    EXPECT_EQ(DeviceInfo::prettyName("ID=x\n"), "");
}

TEST(DeviceInfo, DescribesThisMachine) {
    PosixFileSystem files;
    const DeviceInfo info = DeviceInfo::read(files);
    EXPECT_FALSE(info.model.empty());
    EXPECT_NE(info.operatingSystem.find("Linux"), std::string::npos) << info.operatingSystem;
    EXPECT_GT(info.totalMemoryMb, 256);
}
