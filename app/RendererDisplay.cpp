/*
 * Puts an optional window and the scene's renderer behind one display, with the renderer's output
 * size as the size reported.
 */
#include "app/RendererDisplay.h"

#include "platform/graphics/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace app {

RendererDisplay::RendererDisplay(platform::Renderer& renderer, std::unique_ptr<platform::Display> window)
    : renderer_(renderer), window_(std::move(window)) {}

platform::PixelSize RendererDisplay::pixelSize() const { return {renderer_.outputWidth(), renderer_.outputHeight()}; }

void RendererDisplay::resize(platform::PixelSize size) {
    if (window_) {
        window_->resize(size);
        // The window may settle on another size than asked, and the renderer has to match what it
        // really has.
        size = window_->pixelSize();
    }
    renderer_.setOutputSize(size.width, size.height);
}

void RendererDisplay::present() {
    if (window_) window_->present();
}

bool RendererDisplay::saveScreenshot(const std::filesystem::path& file) { return renderer_.screenshot(file); }

} // namespace app
