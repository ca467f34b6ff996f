#pragma once

#include "platform/app/Display.h"

#include <memory>

namespace platform {
class Renderer;
}

namespace app {

/// Frames drawn by the scene's renderer: into the window's display, which presents them, or offscreen
/// into the renderer's own picture.
class RendererDisplay : public platform::Display {
public:
    /// `window` is none offscreen.
    RendererDisplay(platform::Renderer& renderer, std::unique_ptr<platform::Display> window);

    platform::PixelSize pixelSize() const override;
    void resize(platform::PixelSize size) override;
    void present() override;
    bool saveScreenshot(const std::filesystem::path& file) override;

private:
    platform::Renderer& renderer_;
    std::unique_ptr<platform::Display> window_;
};

} // namespace app
