#pragma once

#include <cstdint>
#include <functional>

class KVOBehaviour;

/// Later on real time, on behalf of a screen whose own step may hide it: the wait is hosted on the facade, so
/// the step survives the scene change it starts, and it runs only while the screen is still shown.
class MenuDelay {
public:
    static void after(KVOBehaviour& screen, std::int32_t milliseconds, std::function<void()> step);
};
