/*
 * Gives graphics tests a scene engine, a sprite folder and an offscreen renderer, and helpers that
 * lead from SVG text to pixels. A test writes its sprites, makes a camera and objects, then calls
 * draw, which renders at once and reads the output back without running an engine frame. Colours
 * are then compared through near, which allows for small rounding differences.
 */
#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace graphics_test {

/// A flat SVG of one colour, `width` x `height` sprite pixels, with optional root attributes.
inline std::string flatSvg(int width, int height, const std::string& fill, const std::string& extra = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" " + extra + "><rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>";
}

/// An engine, a sprite library over a folder of its own and an offscreen renderer.
struct GraphicsFixture : testing::Test {
    std::filesystem::path root;
    platform::Engine engine;
    platform::Renderer renderer;
    std::unique_ptr<platform::SpriteLibrary> sprites;

    GraphicsFixture() {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("mulver-graphics-" + std::to_string(::getpid()) + "-" +
                                                         testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        sprites = std::make_unique<platform::SpriteLibrary>(root);
        renderer.createOffscreen(320, 240);
        engine.addModule(renderer);
    }
    ~GraphicsFixture() override {
        // Members are destroyed in reverse order, the renderer before the engine, so it is taken
        // out while both still exist.
        engine.removeModule(renderer);
        std::filesystem::remove_all(root);
    }

    void writeSprite(const std::string& name, const std::string& svg) {
        auto file = root / (name + ".svg");
        // Names may hold a folder, as in "ui/panel", which has to exist before the file can be
        // opened.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << svg;
    }

    platform::Camera& makeCamera(platform::Vec2 at, float orthographicSize, platform::Color background,
                                 const std::string& name = "camera") {
        auto& object = platform::SceneObject::create(name);
        object.setPosition(at);
        auto& camera = object.add<platform::Camera>();
        // This is half the view height in world units: 5 on a 240 pixel high output gives 24
        // pixels a unit.
        camera.orthographicSize = orthographicSize;
        camera.background = background;
        return camera;
    }

    platform::Image draw() {
        renderer.render();
        return renderer.readPixels();
    }

    /// Writes the output for a look when MULVER_SHOTS names a folder.
    void shot(const std::string& name) {
        if (const char* folder = std::getenv("MULVER_SHOTS"))
            renderer.screenshot(std::filesystem::path(folder) / (name + ".png"));
    }
};

inline bool near(const std::array<std::uint8_t, 4>& a, const std::array<std::uint8_t, 4>& b, int tolerance = 3) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}

} // namespace graphics_test
