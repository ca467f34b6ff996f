#pragma once

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace app {

/// Runs a program's body; anything it throws becomes one line on standard error and exit code 1.
template <class Body>
int guarded(const char* program, Body&& body) {
    try {
        return body();
    } catch (const std::exception& error) { std::fprintf(stderr, "%s: %s\n", program, error.what()); } catch (...) {
        std::fprintf(stderr, "%s: stopped by an unknown error\n", program);
    }
    return 1;
}

inline std::vector<std::string> argumentsOf(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace app
