/*
 * Reads and changes values of the running game by name, for the script's set lines and for the
 * game and cell expectations. read and readCell answer either a number or the reason there is
 * none; set, setCell and runSet answer none on success, else the reason. The state is global and
 * looked up again at each call: RuvOruz leads to the save slot, GameController to the live player
 * and world. A set line goes through checkSetWords twice, before the script starts and again in
 * runSet, and then on to set or setCell.
 */
#include "app/GameProbe.h"

#include "app/Expectations.h"
#include "app/Script.h"
#include "game/state/ActionButtonType.h"
#include "game/state/Config.h"
#include "game/state/GameController.h"
#include "game/state/GameSaveData.h"
#include "game/state/Nullable.h"
#include "game/state/RuvOruz.h"
#include "game/world/cells/WorldLogic.h"
#include "game/world/grid/GameWorld.h"
#include "game/world/grid/GameWorldHelper.h"
#include "game/world/mulver/Player.h"
#include "game/world/tiles/Field.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace app::game_probe {
namespace {

// LIFE and FUEL are places in the slot's activeProgressBars, shared by read and set so that both
// mean the same bar.
constexpr std::size_t LIFE = 0;
constexpr std::size_t FUEL = 1;
/// The backpack's filler: the first mineral, the one found everywhere.
constexpr std::size_t COMMON_MINERAL = 0;

/// The item a key counts, or none.
std::optional<ActionButtonType> itemOf(std::string_view key) {
    // Shared by read and set. The answered enum value also serves as the index into the slot's
    // activeAction counts.
    if (key == "bombs") return ActionButtonType::BombSmall;
    if (key == "hugebombs") return ActionButtonType::BombHuge;
    if (key == "holders") return ActionButtonType::WoodHolder;
    if (key == "teleports") return ActionButtonType::Teleport;
    if (key == "medkits") return ActionButtonType::MedKit;
    if (key == "fuelcans") return ActionButtonType::Fuel;
    return std::nullopt;
}

std::optional<double> parseNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts inf and nan, which no game value can be compared with or set to, so
    // isfinite refuses them. The whole text must be used up: "12x" and an empty word are refused.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> parseWhole(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "2.5" is refused, not cut to 2, because reading stops at the point. A number outside the
    // range of int is an error as well.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string keyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const auto& key : keys) list += (list.empty() ? "" : ", ") + key;
    return list;
}

bool known(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Null both when there is no controller and when it has no player, so callers have a single test
// to make.
Player* livePlayer() {
    GameController* controller = GameController::get();
    return controller ? controller->getPlayer() : nullptr;
}

std::optional<std::string> cellProblem(int column, int row) {
    if (!WorldLogic::isInsideWorld(column, row))
        return fmt::format("cell {} {} is outside the world of {} columns and {} rows", column, row,
                           WorldLogic::WORLD_WIDTH, WorldLogic::WORLD_HEIGHT);
    return std::nullopt;
}

} // namespace

// Gates read. A key added here needs its own branch there: a key without one falls through to the
// last line of read and is answered as the row.
const std::vector<std::string>& readableKeys() {
    static const std::vector<std::string> keys{
        "fuel",  "life", "money",   "diamonds", "column",   "row",       "timescale", "backpack",  "boss",
        "world", "slot", "digging", "dead",     "bombs",    "hugebombs", "holders",   "teleports", "flying",
        "x",     "y",    "vx",      "vy",       "bosslife", "bossmode",  "medkits",   "fuelcans"};
    return keys;
}

// Gates set and checkSetWords. A key added here without a branch in set falls through to the end
// and fills the backpack. The two lists differ: power and cooldown can be set but not read.
const std::vector<std::string>& settableKeys() {
    static const std::vector<std::string> keys{"fuel",     "life",      "money",   "diamonds",  "backpack",
                                               "bombs",    "hugebombs", "holders", "teleports", "medkits",
                                               "fuelcans", "power",     "cooldown"};
    return keys;
}

// The branches are ordered by what they need. The time scale needs just the engine, so it can be
// read with no game running; next come the values that need a save slot, and last those that need
// a live player.
Reading read(std::string_view key) {
    if (!known(readableKeys(), key))
        return fmt::format("no game value is named \"{}\" (one of: {})", key, keyList(readableKeys()));
    if (key == "timescale") {
        if (!platform::Engine::exists()) return std::string("no engine is running");
        return double(platform::Engine::current().time().timeScale);
    }
    RuvOruz* facade = RuvOruz::get();
    GameSaveData* slot = facade ? RuvOruz::game() : nullptr;
    if (!slot) return std::string("no game is running");
    if (key == "bosslife") return double(RuvOruz::activeBossLife);
    if (key == "bossmode") return double(RuvOruz::isBossMode);
    if (key == "slot") return double(facade->activeSaveSlot);
    if (key == "world") return double(slot->worldTypeID);
    if (key == "boss") return double(slot->isBossDead);
    if (key == "money") return double(slot->activeMoney);
    if (key == "diamonds") return double(RuvOruz::getDiamonds());
    if (key == "backpack") return double(facade->numberOfBackpackMinerals());
    if (auto item = itemOf(key)) {
        const auto& counts = ensure(slot->activeAction);
        // A list too short to hold the item counts as none of it, so the answer is 0, whereas a
        // missing progress bar below is a reason.
        return std::size_t(*item) < counts.size() ? double(counts[std::size_t(*item)]) : 0.0;
    }
    if (key == "fuel" || key == "life") {
        const auto& bars = ensure(slot->activeProgressBars);
        const std::size_t at = key == "fuel" ? FUEL : LIFE;
        if (bars.size() <= at) return std::string("the slot has no bar for ") + std::string(key);
        return double(bars[at]);
    }
    Player* player = livePlayer();
    if (!player) return std::string("no Mulver is in the world");
    // Answered before the test of playerMove, because a player without one reads as dead, 1, while
    // the values below cannot be had without it and give a reason.
    if (key == "dead") return double(player->isPlayerDead() || !player->playerMove);
    if (!player->playerMove) return std::string("no Mulver is in the world");
    if (key == "digging") return double(player->isDigInProgress());
    if (key == "flying") return double(player->isPlayerFlying());
    if (key == "x") return double(player->getPlayerPosX());
    if (key == "y") return double(player->getPlayerPosY());
    if (key == "vx") return double(player->getPlayerVelX());
    if (key == "vy") return double(player->getPlayerVelY());
    return double(key == "column" ? player->getPlayerFieldX() : player->getPlayerFieldY());
}

Reading readCell(int column, int row) {
    // The facade is tested before the slot is asked for, here as in read and set.
    const GameSaveData* slot = RuvOruz::get() ? RuvOruz::game() : nullptr;
    // Below the last row lies the boss cave, which is never stored: it reads as the world answers it.
    if (slot && column >= 0 && column < WorldLogic::WORLD_WIDTH && row >= WorldLogic::WORLD_HEIGHT)
        return double(GameWorldHelper::getWorld(column, row));
    if (auto problem = cellProblem(column, row)) return *problem;
    if (!slot || !slot->activeFieldArray) return std::string("no game is running");
    const auto& cells = *slot->activeFieldArray;
    // Cells are stored column first, as a list of pointers to columns. A column may be absent or
    // shorter than the world is high, so its presence is tested before its size.
    if (std::size_t(column) >= cells.size() || !cells[std::size_t(column)] ||
        std::size_t(row) >= cells[std::size_t(column)]->size())
        return fmt::format("the slot stores no cell {} {}", column, row);
    return double((*cells[std::size_t(column)])[std::size_t(row)]);
}

// Expects a finite number, which runSet ensures through parseNumber; a nan would pass the test for
// negative values. The change is written straight into the slot or the configuration and cut to
// the type stored there.
std::optional<std::string> set(std::string_view key, double value) {
    if (!known(settableKeys(), key))
        return fmt::format("no game value to set is named \"{}\" (one of: {})", key, keyList(settableKeys()));
    if (value < 0) return fmt::format("{} cannot be {}", key, describe(value));
    RuvOruz* facade = RuvOruz::get();
    GameSaveData* slot = facade ? RuvOruz::game() : nullptr;
    if (!slot) return std::string("no game is running");
    if (key == "fuel" || key == "life") {
        auto& bars = ensure(slot->activeProgressBars);
        const std::size_t at = key == "fuel" ? FUEL : LIFE;
        // Missing bars before the wanted one are added as zero: setting fuel to 50 on an empty
        // list gives 0, 50.
        if (bars.size() <= at) bars.resize(at + 1);
        bars[at] = float(value);
        return std::nullopt;
    }
    // The upgrades that a fight leans on: the bombs' power and the items' cooldown in seconds.
    if (key == "power") {
        slot->activeExplosionPower = float(value);
        return std::nullopt;
    }
    if (key == "cooldown") {
        slot->activeWaitingTime = float(value);
        return std::nullopt;
    }
    // Money and diamonds ask for a save, as the game's own changes of them do.
    if (key == "money") {
        // Capped while still a double, since converting a double too large for the integer type is
        // undefined. A fraction is dropped: 12.9 becomes 12.
        slot->activeMoney = std::int64_t(std::min<double>(value, double(RuvOruz::MAX_MONEY)));
        facade->requestSaveNow();
        return std::nullopt;
    }
    if (key == "diamonds") {
        // Diamonds are kept in the configuration, not in the save slot, so its presence is tested
        // separately.
        Config* config = RuvOruz::cf();
        if (!config) return std::string("no configuration is loaded");
        config->activeCoins = std::int32_t(std::min<double>(value, RuvOruz::MAX_DIAMONDS));
        facade->requestSaveNow();
        return std::nullopt;
    }
    if (auto item = itemOf(key)) {
        // The count, and the item in a quick slot so that the HUD can use it.
        auto& counts = ensure(slot->activeAction);
        if (counts.size() <= std::size_t(*item)) counts.resize(std::size_t(*item) + 1);
        // 30000 stays below 32767, the most an int16 holds: 40000 is stored as 30000.
        counts[std::size_t(*item)] = std::int16_t(std::min<double>(value, 30000));
        // A count of 0 leaves the quick slots alone, and an item that already has one keeps it; a
        // new slot is asked for only when both tests pass.
        if (value > 0 && !slot->checkIfIsActive(*item) && !slot->setActionAsActive(*item))
            return std::string("every quick slot is taken");
        return std::nullopt;
    }
    // The backpack.
    auto& minerals = ensure(slot->activeMinerals);
    // Makes room for one count per mineral that has a cost; a longer list is left as it is.
    if (minerals.size() < Config::MINERAL_COST.size()) minerals.resize(Config::MINERAL_COST.size());
    // All minerals are cleared first, so the backpack ends up with the filler alone: 5 of another
    // mineral and a set of 20 leave 20, not 25.
    std::fill(minerals.begin(), minerals.end(), std::int16_t(0));
    minerals[COMMON_MINERAL] = std::int16_t(std::min<double>(value, 30000));
    return std::nullopt;
}

std::optional<std::string> setCell(int column, int row, int value) {
    if (auto problem = cellProblem(column, row)) return problem;
    if (value < 0 || value > 255) return fmt::format("a cell holds 0 to 255, not {}", value);
    // The value is stored before anything is refreshed, because the calls below are not given it
    // and have to find it in the world.
    if (!GameWorldHelper::setWorld(column, row, MineralType(value))) return std::string("no game is running");
    if (GameWorld* world = GameController::getGameWorld()) {
        // With no live world, or no tile for this cell, storing the value is enough. Colliders are
        // updated even without a tile.
        if (Field* tile = world->getField(column, row)) {
            tile->refreshFieldAndReupdate();
            tile->updateFieldActions();
        }
        world->updateCollidersAround(column, row);
    }
    return std::nullopt;
}

// Game values are often floats widened to double, so 0.1 would not compare equal exactly. The
// allowance grows with the expected value: 0.001 at 0, 0.002 at 1000.
bool matches(double actual, double expected) { return std::abs(actual - expected) <= 1e-3 + 1e-6 * std::abs(expected); }

std::string describe(double value) {
    // Below 1e15 a whole number fits an int64 and is printed without decimals. Others get four
    // places with the zeros cut: 12.5 goes from 12.5000 to 12.5, and 2.00001 from 2.0000 through
    // "2." to 2.
    if (std::abs(value) < 1e15 && value == std::round(value)) return fmt::format("{}", std::int64_t(value));
    std::string text = fmt::format("{:.4f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Looks at the form of the words, not at the game, so it can run before a game exists. "cell -1 0
// 5" and a negative value pass here and are refused by setCell and set when the line runs.
std::optional<std::string> checkSetWords(std::span<const std::string> words) {
    if (!words.empty() && words[0] == "cell") {
        if (words.size() != 4) return std::string("usage: set cell COLUMN ROW VALUE");
        for (std::size_t i = 1; i < 4; ++i)
            if (!parseWhole(words[i])) return quoteWord(words[i]) + " is not a whole number";
        return std::nullopt;
    }
    if (words.size() != 2) return std::string("usage: set KEY VALUE or set cell COLUMN ROW VALUE");
    if (!known(settableKeys(), words[0]))
        return "no game value to set is named " + quoteWord(words[0]) + " (one of: " + keyList(settableKeys()) + ")";
    if (!parseNumber(words[1])) return quoteWord(words[1]) + " is not a number";
    return std::nullopt;
}

std::optional<std::string> runSet(std::span<const std::string> words) {
    // Makes the unwrapping below valid: after it, the words are known to be as many as needed and
    // to parse.
    if (auto wrong = checkSetWords(words)) return wrong;
    if (words[0] == "cell") return setCell(*parseWhole(words[1]), *parseWhole(words[2]), *parseWhole(words[3]));
    return set(words[0], *parseNumber(words[1]));
}

void addExpectations(ExpectationRegistry& registry) {
    registry.add("game", 2, "game KEY VALUE (or <VALUE, >VALUE)",
                 [](ExpectationContext&, std::span<const std::string> args) -> std::optional<std::string> {
                     // front may not be called on an empty string; the blank leads an empty word
                     // on to parseNumber, which refuses it.
                     const char relation = args[1].empty() ? ' ' : args[1].front();
                     const bool compares = relation == '<' || relation == '>';
                     // For "<50" the sign is cut off and 50 is parsed. This happens when the line
                     // runs, as Driver::check compares just the number of words.
                     const auto expected = parseNumber(compares ? args[1].substr(1) : args[1]);
                     if (!expected) return quoteWord(args[1]) + " is not a number";
                     const Reading value = read(args[0]);
                     if (const auto* why = std::get_if<std::string>(&value)) return *why;
                     const double actual = std::get<double>(value);
                     // The signs compare strictly and without the allowance of matches: a fuel of
                     // exactly 50 fails both <50 and >50.
                     const bool holds = relation == '<'   ? actual < *expected
                                        : relation == '>' ? actual > *expected
                                                          : matches(actual, *expected);
                     if (holds) return std::nullopt;
                     // The sign is put back in front of the number, as in "game fuel is 62.5, not
                     // <50".
                     return fmt::format("game {} is {}, not {}{}", args[0], describe(actual),
                                        compares ? args[1].substr(0, 1) : "", describe(*expected));
                 });
    registry.add("cell", 3, "cell COLUMN ROW VALUE",
                 [](ExpectationContext&, std::span<const std::string> args) -> std::optional<std::string> {
                     const auto column = parseWhole(args[0]);
                     const auto row = parseWhole(args[1]);
                     const auto expected = parseWhole(args[2]);
                     if (!column || !row || !expected) return std::string("usage: expect cell COLUMN ROW VALUE");
                     const Reading value = readCell(*column, *row);
                     if (const auto* why = std::get_if<std::string>(&value)) return *why;
                     // Cells hold whole numbers, so they are compared exactly, without the
                     // allowance of matches.
                     const int actual = int(std::get<double>(value));
                     if (actual == *expected) return std::nullopt;
                     return fmt::format("cell {} {} is {}, not {}", *column, *row, actual, *expected);
                 });
}

} // namespace app::game_probe
