/*
 * Wraps an SDL renderer that draws either to a window or to a software surface, with `surface_`
 * set only in the offscreen case. A frame starts on the background colour: `clear` runs when the
 * display is made and again after each `present`, so callers draw in between. An offscreen
 * `resize` to another size replaces the renderer, so a pointer from `renderer()` must be fetched
 * anew afterwards.
 */
#include "platform/app/PlainDisplay.h"

#include "platform/app/AppError.h"
#include "platform/app/Window.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace platform {
namespace {

// Clamped first so the cast stays in range; the added half rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128, and 1 gives 255.
Uint8 channel(float value) { return Uint8(std::clamp(value, 0.f, 1.f) * 255.f + 0.5f); }

} // namespace

std::unique_ptr<PlainDisplay> PlainDisplay::forWindow(Window& window) {
    std::unique_ptr<PlainDisplay> display(new PlainDisplay);
    display->window_ = window.sdl();
    display->renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing when the vsynced renderer cannot be made.
    if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE);
    if (!display->renderer_) throw AppError(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_GetRendererOutputSize(display->renderer_, &display->size_.width, &display->size_.height);
    display->clear();
    return display;
}

std::unique_ptr<PlainDisplay> PlainDisplay::offscreen(PixelSize size) {
    std::unique_ptr<PlainDisplay> display(new PlainDisplay);
    display->makeOffscreen(size);
    return display;
}

PlainDisplay::~PlainDisplay() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void PlainDisplay::makeOffscreen(PixelSize size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        throw AppError(std::string("cannot make an offscreen picture: ") + SDL_GetError());
    }
    // The old pair goes only once the new one exists, so a throw leaves the display as it was. The
    // renderer goes before the surface it draws on.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = surface;
    renderer_ = renderer;
    size_ = size;
    clear();
}

void PlainDisplay::resize(PixelSize size) {
    if (surface_) {
        if (size != size_) makeOffscreen(size);
        return;
    }
    // The passed size is ignored for a window: on high-DPI screens the output can have more pixels
    // than the window's own units.
    SDL_GetRendererOutputSize(renderer_, &size_.width, &size_.height);
}

void PlainDisplay::clear() {
    SDL_SetRenderDrawColor(renderer_, channel(background_.r), channel(background_.g), channel(background_.b), 255);
    SDL_RenderClear(renderer_);
}

void PlainDisplay::present() {
    SDL_RenderPresent(renderer_);
    clear();
}

bool PlainDisplay::saveScreenshot(const std::filesystem::path& file) {
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size_.width, size_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stops at the first step that fails, so the logged SDL error belongs to it.
    bool saved = shot &&
                 SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
                 IMG_SavePNG(shot, file.c_str()) == 0;
    if (!saved) logError("cannot save the screenshot " + file.string() + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return saved;
}

} // namespace platform
