#pragma once

#include "framework/files/KVOSavable.h"
#include "framework/settings/KVOSavableGameConfig.h"

#include <cstdint>
#include <vector>

/// The framework configuration record as an object file.
class KVOGameConfigFile : public KVOSavable, public KVOSavableGameConfig {
    MULVER_SAVABLE(KVOGameConfigFile, KVOSavable)
public:
    static void describeSave(KVOSaveFields<KVOGameConfigFile>& fields);

    void encrypt() override;
    void decrypt() override;

private:
    // The calendar and the free-reward clocks travel as plain arrays.
    std::vector<std::uint8_t> storedRewards;
    std::vector<std::int64_t> storedFreeStuff;
};
