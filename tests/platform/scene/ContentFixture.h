/*
 * Gives loader tests a temporary content folder, an engine and a ContentLoader that reads from
 * that folder. A test writes its XML with write(), instantiates it through the loader and advances
 * time with frame(). The asset validators and TestPanel::whenAwake are shared across tests, so the
 * constructor sets them up and the destructor takes them down again.
 */
#pragma once

#include "platform/scene/AssetName.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "tests/platform/scene/ContentTestComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace content_test {

/// An engine and a loader over a temporary content folder, with validators for the three asset kinds:
/// sprites under "ui/", the sound "click" and text keys under "common." or "shop.".
struct ContentFixture : testing::Test {
    std::filesystem::path root;
    platform::Engine engine;
    std::unique_ptr<platform::ContentLoader> loader;

    ContentFixture() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep tests that run in parallel out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("mulver-content-" + std::string(test->test_suite_name()) +
                                                         "-" + test->name() + "-" + std::to_string(::getpid()));
        // Removes what an earlier process with the same id may have left.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        loader = std::make_unique<platform::ContentLoader>(root);
        auto& validators = platform::AssetValidators::shared();
        validators.set("sprite", [](std::string_view name) { return name.starts_with("ui/"); });
        validators.set("sound", [](std::string_view name) { return name == "click"; });
        validators.set("text",
                       [](std::string_view name) { return name.starts_with("common.") || name.starts_with("shop."); });
        woken.clear();
        TestPanel::whenAwake = {};
    }
    ~ContentFixture() override {
        TestPanel::whenAwake = {};
        loader.reset();
        for (const char* kind : {"sprite", "sound", "text"}) platform::AssetValidators::shared().remove(kind);
        std::filesystem::remove_all(root);
    }

    void write(const std::string& path, const std::string& text) {
        const auto file = root / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the loader
        // can read the file at once. An existing file is replaced.
        std::ofstream(file) << text;
    }
    void frame() { engine.runFrame(1.f / 60); }
};

} // namespace content_test
