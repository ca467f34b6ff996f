/*
 * Maps keys to their names and SDL scancodes through one constant table. Lookups by key index the
 * table directly, which works only while its rows follow the enum's order, a rule checked at
 * compile time. Lookups by name or scancode scan it from the start.
 */
#include "platform/input/Key.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

// One row of the table, tying a key to the name used in text and to its physical position in SDL's
// terms.
struct KeyEntry {
    Key key;
    std::string_view name;
    SDL_Scancode scancode;
};

// Row i must describe the key with value i: Left is 1 and A is 5, for instance. A new key needs
// its row at the same place as in the enum.
constexpr std::array<KeyEntry, std::size_t(Key::Count)> kKeys{{
    {Key::Unknown, "Unknown", SDL_SCANCODE_UNKNOWN},
    {Key::Left, "Left", SDL_SCANCODE_LEFT},
    {Key::Right, "Right", SDL_SCANCODE_RIGHT},
    {Key::Up, "Up", SDL_SCANCODE_UP},
    {Key::Down, "Down", SDL_SCANCODE_DOWN},
    {Key::A, "A", SDL_SCANCODE_A},
    {Key::B, "B", SDL_SCANCODE_B},
    {Key::C, "C", SDL_SCANCODE_C},
    {Key::D, "D", SDL_SCANCODE_D},
    {Key::E, "E", SDL_SCANCODE_E},
    {Key::F, "F", SDL_SCANCODE_F},
    {Key::G, "G", SDL_SCANCODE_G},
    {Key::H, "H", SDL_SCANCODE_H},
    {Key::I, "I", SDL_SCANCODE_I},
    {Key::J, "J", SDL_SCANCODE_J},
    {Key::K, "K", SDL_SCANCODE_K},
    {Key::L, "L", SDL_SCANCODE_L},
    {Key::M, "M", SDL_SCANCODE_M},
    {Key::N, "N", SDL_SCANCODE_N},
    {Key::O, "O", SDL_SCANCODE_O},
    {Key::P, "P", SDL_SCANCODE_P},
    {Key::Q, "Q", SDL_SCANCODE_Q},
    {Key::R, "R", SDL_SCANCODE_R},
    {Key::S, "S", SDL_SCANCODE_S},
    {Key::T, "T", SDL_SCANCODE_T},
    {Key::U, "U", SDL_SCANCODE_U},
    {Key::V, "V", SDL_SCANCODE_V},
    {Key::W, "W", SDL_SCANCODE_W},
    {Key::X, "X", SDL_SCANCODE_X},
    {Key::Y, "Y", SDL_SCANCODE_Y},
    {Key::Z, "Z", SDL_SCANCODE_Z},
    {Key::Num0, "0", SDL_SCANCODE_0},
    {Key::Num1, "1", SDL_SCANCODE_1},
    {Key::Num2, "2", SDL_SCANCODE_2},
    {Key::Num3, "3", SDL_SCANCODE_3},
    {Key::Num4, "4", SDL_SCANCODE_4},
    {Key::Num5, "5", SDL_SCANCODE_5},
    {Key::Num6, "6", SDL_SCANCODE_6},
    {Key::Num7, "7", SDL_SCANCODE_7},
    {Key::Num8, "8", SDL_SCANCODE_8},
    {Key::Num9, "9", SDL_SCANCODE_9},
    {Key::Escape, "Escape", SDL_SCANCODE_ESCAPE},
    {Key::Return, "Return", SDL_SCANCODE_RETURN},
    {Key::Space, "Space", SDL_SCANCODE_SPACE},
    {Key::Tab, "Tab", SDL_SCANCODE_TAB},
    {Key::Backspace, "Backspace", SDL_SCANCODE_BACKSPACE},
    {Key::LeftShift, "LeftShift", SDL_SCANCODE_LSHIFT},
    {Key::RightShift, "RightShift", SDL_SCANCODE_RSHIFT},
    {Key::LeftControl, "LeftControl", SDL_SCANCODE_LCTRL},
    {Key::RightControl, "RightControl", SDL_SCANCODE_RCTRL},
    {Key::F1, "F1", SDL_SCANCODE_F1},
    {Key::F2, "F2", SDL_SCANCODE_F2},
    {Key::F3, "F3", SDL_SCANCODE_F3},
    {Key::F4, "F4", SDL_SCANCODE_F4},
    {Key::F5, "F5", SDL_SCANCODE_F5},
    {Key::F6, "F6", SDL_SCANCODE_F6},
    {Key::F7, "F7", SDL_SCANCODE_F7},
    {Key::F8, "F8", SDL_SCANCODE_F8},
    {Key::F9, "F9", SDL_SCANCODE_F9},
    {Key::F10, "F10", SDL_SCANCODE_F10},
    {Key::F11, "F11", SDL_SCANCODE_F11},
    {Key::F12, "F12", SDL_SCANCODE_F12},
}};

// Also catches a missing row: the array has Key::Count elements, so a forgotten one leaves a
// zeroed last row whose key is Unknown, which does not match its index.
constexpr bool tableInKeyOrder() {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (std::size_t(kKeys[i].key) != i) return false;
    return true;
}
static_assert(tableInKeyOrder());

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // Passing both ends makes the lengths count too, so "F1" does not match "F10". The casts are
    // needed because std::tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

// Values outside the table, Key::Count included, give "Unknown". The view points at a string
// literal, so it stays valid for the whole run.
std::string_view keyName(Key key) {
    const auto index = std::size_t(key);
    return index < kKeys.size() ? kKeys[index].name : "Unknown";
}

// "f5" finds Key::F5. The Unknown row is skipped, so the text "unknown" gives no key instead of a
// valid-looking Key::Unknown; an empty name matches no row either.
std::optional<Key> keyFromName(std::string_view name) {
    for (const auto& entry : kKeys)
        if (entry.key != Key::Unknown && equalIgnoringCase(entry.name, name)) return entry.key;
    return std::nullopt;
}

// SDL_SCANCODE_UNKNOWN matches the first row and any scancode without a row falls through, so both
// give Key::Unknown, which Input ignores.
Key keyFromScancode(int scancode) {
    for (const auto& entry : kKeys)
        if (entry.scancode == scancode) return entry.key;
    return Key::Unknown;
}

// The inverse of keyFromScancode for every key in the table; a value outside it gives SDL's
// unknown scancode.
int scancodeOf(Key key) {
    const auto index = std::size_t(key);
    return index < kKeys.size() ? int(kKeys[index].scancode) : int(SDL_SCANCODE_UNKNOWN);
}

} // namespace platform
