#pragma once

#include "platform/app/Display.h"
#include "platform/core/Math.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace platform {

class Window;

/// A display over an SDL renderer that shows its background colour and whatever was drawn on the
/// renderer in the frame: on a window, or offscreen on a software surface, which needs no video at all.
class PlainDisplay : public Display {
public:
    static std::unique_ptr<PlainDisplay> forWindow(Window& window);
    static std::unique_ptr<PlainDisplay> offscreen(PixelSize size);
    ~PlainDisplay() override;

    SDL_Renderer* renderer() const { return renderer_; }
    void setBackground(Color color) { background_ = color; }

    PixelSize pixelSize() const override { return size_; }
    void resize(PixelSize size) override;
    void present() override;
    bool saveScreenshot(const std::filesystem::path& file) override;

private:
    PlainDisplay() = default;
    void makeOffscreen(PixelSize size);
    void clear();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    PixelSize size_;
    Color background_ = Color::rgb(0x2b4a6f);
};

} // namespace platform
