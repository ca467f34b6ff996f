#pragma once

#include "game/state/Nullable.h"
#include "game/state/saves/GameData.h"

#include <cstdint>
#include <string>

class GameSaveData;
class MulverUtils;

/// Moves a slot of the first format into the current record and saves it. Every array is converted with care:
/// a missing one is rebuilt with fixed lengths and defaults, negative numbers become defaults, and a value that
/// does not fit its new width gives no array rather than damaged data.
class LegacyConversion {
public:
    template <class T>
    static NullableArray<T> convert(const NullableArray<std::int32_t>& tableOld, int lengthIfNotOK, T defaulValue);
    template <class T>
    static NullableArray<T> convertBool(const NullableArray<bool>& tableOld, int lengthIfNotOK, T defaulValue);
    template <class T>
    static NullableArray<T> convertList(const std::optional<BoxedIntList>& tableOld, int lengthIfNotOK, T defaulValue);

    /// Fills `target` from the old record and saves it as slot `fileName`. Off the main thread a world cell the
    /// old record lacks ends the conversion without saving, since only the main thread may generate cells.
    /// False when the conversion ended early.
    static bool convertFromOld(GameSaveData& target, const GameData& gd, const std::string& fileName, bool isMainThread,
                               MulverUtils& utils);
};
