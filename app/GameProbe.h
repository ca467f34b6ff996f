#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

class ExpectationRegistry;

/// What a driver script may read of the running game and arrange in it: the slot's bars, money and backpack,
/// the diamonds, the Mulver's cell, the time scale, the boss, the world and slot, and the stored cells.
namespace game_probe {

/// A value read, or why there is none (no game running, an unknown key).
using Reading = std::variant<double, std::string>;

/// fuel, life, money, diamonds, column, row, timescale, backpack, boss, world, slot, digging (1 from a dig's start
/// to the end of its lock), dead (1 from the death to the next Mulver), flying, the Mulver's world position x, y and
/// velocity vx, vy, the item counts bombs, hugebombs, holders, teleports, medkits, fuelcans, and the boss's life
/// bosslife and bossmode (1 while the Mulver is in the boss's cage).
const std::vector<std::string>& readableKeys();
/// fuel, life, money, diamonds, backpack, bombs, hugebombs, holders, teleports, medkits, fuelcans, power (the bombs'
/// explosion power) and cooldown (the items' waiting time in seconds).
const std::vector<std::string>& settableKeys();

Reading read(std::string_view key);
/// The stored byte of a cell; below the last row, the cell as the world reads it (the boss cave, or rock once the
/// boss is beaten).
Reading readCell(int column, int row);

/// Why the value could not be set, or none. `backpack` empties the backpack and fills it with that many of the
/// commonest mineral; an item count also puts the item into a free quick slot.
std::optional<std::string> set(std::string_view key, double value);
/// Writes a stored cell, whatever it held, and shows it on its tile with the faces around it.
std::optional<std::string> setCell(int column, int row, int value);

/// Whether `actual` is `expected` within the tolerance of a float value.
bool matches(double actual, double expected);
/// A value as a message shows it: whole numbers without a fraction, others with up to four decimals.
std::string describe(double value);

/// `set` line words after the command: KEY VALUE or cell COLUMN ROW VALUE. Why they do not fit, or none.
std::optional<std::string> checkSetWords(std::span<const std::string> words);
/// Runs a `set` line whose words fit.
std::optional<std::string> runSet(std::span<const std::string> words);

/// `expect game KEY VALUE` (VALUE may be <N or >N) and `expect cell COLUMN ROW VALUE`.
void addExpectations(ExpectationRegistry& registry);

} // namespace game_probe
} // namespace app
