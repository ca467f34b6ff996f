/*
 * Owns one SDL window from construction to destruction and throws when it cannot be opened. Sizes
 * here are window units, which on high-DPI screens may be fewer than the drawable's pixels. The
 * icon is optional: a missing or unreadable one does not stop the window from opening.
 */
#include "platform/app/Window.h"

#include "platform/app/AppError.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

Window::Window(const WindowSettings& settings) {
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Covers the screen at the desktop's resolution instead of switching the video mode.
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.size.width, settings.size.height, flags);
    if (!window_) throw AppError(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_, minimumSize.width, minimumSize.height);
    if (!settings.icon.empty()) setIcon(settings.icon);
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

PixelSize Window::size() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

void Window::setSize(PixelSize size) { SDL_SetWindowSize(window_, size.width, size.height); }

void Window::setIcon(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file is passed over in silence; one that exists but cannot be drawn is logged
    // below.
    if (!std::filesystem::is_regular_file(file, error)) return;
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = source ? IMG_LoadSizedSVG_RW(source, 128, 128) : nullptr;
    // `IMG_LoadSizedSVG_RW` leaves the stream open, so it is closed here whether or not loading
    // worked.
    if (source) SDL_RWclose(source);
    if (!icon) {
        logWarning("the window icon " + file.string() + " cannot be read: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon.
    SDL_FreeSurface(icon);
}

} // namespace platform
