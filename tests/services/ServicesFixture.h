#pragma once

#include "framework/logging/KVOConst.h"
#include "framework/utils/KVOUtils.h"
#include "platform/device/ManualClock.h"
#include "platform/services/AccountSettings.h"
#include "platform/services/ServicePreferences.h"
#include "platform/storage/PosixFileSystem.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

/// A facade stepped by hand, a fresh data folder and preference store, a manual clock and the default account
/// settings, all put back at the end.
struct ServicesFixture : FrameworkFixture {
    /// 2024-03-05 12:00 UTC, day 65 of the year.
    static constexpr std::int64_t kNoonMs = 1'709'640'000'000;
    static constexpr std::int64_t kDayMs = 86'400'000;

    platform::test::TemporaryFolder folder;
    platform::PosixFileSystem files;
    std::unique_ptr<platform::Preferences> prefs;
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNoonMs);
    std::string previousSavePath = KVOConst::gameSavePath;

    ServicesFixture() {
        KVOConst::gameSavePath = folder.path() + "/";
        KVOConst::isInternetConnection = true;
        prefs = std::make_unique<platform::Preferences>(files, folder / "prefs.json");
        platform::ServicePreferences::install(prefs.get());
        KVOUtils::setClock(clock);
        platform::AccountSettings::set({});
    }
    ~ServicesFixture() override {
        platform::ServicePreferences::install(nullptr);
        KVOUtils::setClock(nullptr);
        platform::AccountSettings::set({});
        KVOConst::gameSavePath = previousSavePath;
        KVOConst::isInternetConnection = true;
    }

    /// Steps frames until the condition holds; false when real time ran out first.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::milliseconds(4000)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};
