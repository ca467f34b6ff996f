#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// A key by its place on the keyboard, so WASD stays where it is on every layout.
enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Escape,
    Return,
    Space,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// The key's name as scripts write it: "Left", "W", "0", "Escape", "F5".
std::string_view keyName(Key key);
/// The key of that name, ignoring case; none for an unknown name.
std::optional<Key> keyFromName(std::string_view name);

/// The key at an SDL scancode, and back; Unknown for keys the game has no name for.
Key keyFromScancode(int scancode);
int scancodeOf(Key key);

} // namespace platform
