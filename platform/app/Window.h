#pragma once

#include "platform/app/PixelSize.h"

#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Window;

namespace platform {

struct WindowSettings {
    std::string title = "Mulver";
    PixelSize size{1280, 768};
    bool fullscreen = false;
    /// An SVG drawn as the window's icon when the file exists.
    std::filesystem::path icon;
};

/// The game's resizable window. Needs SDL's video; throws `AppError` when there is no display.
class Window {
public:
    /// Half the UI's layout root (768 high, at least 1024 wide): smaller and text stops being readable.
    static constexpr PixelSize minimumSize{512, 384};

    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    std::uint32_t id() const;
    /// The size in the window's own units, which the events report.
    PixelSize size() const;
    void setSize(PixelSize size);

private:
    void setIcon(const std::filesystem::path& file);

    SDL_Window* window_ = nullptr;
};

} // namespace platform
