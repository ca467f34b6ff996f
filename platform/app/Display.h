#pragma once

#include "platform/app/PixelSize.h"

#include <filesystem>

namespace platform {

/// What the run loop shows frames on: a window's drawable or an offscreen picture.
class Display {
public:
    virtual ~Display() = default;
    virtual PixelSize pixelSize() const = 0;
    /// The window's drawable changed size or, offscreen, is to change it.
    virtual void resize(PixelSize size) = 0;
    /// Shows the frame drawn since the last call.
    virtual void present() = 0;
    /// Writes the last presented frame as PNG; false with a logged reason when that fails.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

} // namespace platform
