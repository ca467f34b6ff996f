#pragma once

#include <stdexcept>

namespace platform {

/// A reason the application cannot start or go on, worded for the one line it gets on standard error.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
