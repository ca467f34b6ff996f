#pragma once

#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class Config;
class GameSaveData;
class GameData;

/// A legacy record that cannot be read: a required member is missing or of a type that does not convert.
class LegacyReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The MS-NRBF records of the legacy files: "/configGame.dat" (the configuration's 24 named members), the slot
/// file (the slot's serialized fields in declaration order) and the first slot format. The collection classes
/// are written as the platform's serializer names them.
class LegacyRecords {
public:
    static constexpr const char* LIBRARY = "Mulver, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* CONFIG_CLASS = "Config";
    static constexpr const char* SLOT_CLASS = "GameSaveData";
    static constexpr const char* OLD_SLOT_CLASS = "GameData";

    static platform::NrbfValue toNrbf(const Config& config);
    /// Reads the named members; a missing required member throws LegacyReadError, optional ones fall back. The
    /// recovery copy receives the members read, so that it can stand in when no file can be read later.
    static Config configFromNrbf(const platform::NrbfValue& value, Config& recoveryCopy);

    static platform::NrbfValue toNrbf(const GameSaveData& save);
    /// Takes the stream's value: its world columns move into the slot.
    static GameSaveData slotFromNrbf(platform::NrbfValue value);

    static platform::NrbfValue toNrbf(const GameData& data);
    static GameData oldSlotFromNrbf(const platform::NrbfValue& value);

    static std::vector<std::uint8_t> write(const platform::NrbfValue& root);
    /// The reader for all three legacy files: only their classes, and as many values as the largest of them holds.
    static const platform::NrbfReader& reader();
    /// The stream's root, or why it was refused.
    static platform::NrbfValue read(std::span<const std::uint8_t> stream);
};
