/*
 * Picks a record's id for the running platform and writes records out as C++ source text.
 */
#include "services/game_services/KVOGameCenterItem.h"

#include "framework/utils/KVOUtils.h"

// The reference points into this record and must not outlive it.
const std::string& KVOGameCenterItem::SKI() const { return KVOUtils::isiOS() ? idIOS : idGooglePlay; }

// Fields are inserted unescaped, so a quote or backslash in one would break the generated line.
std::string KVOGameCenterItem::toCode() const {
    return "items.emplace_back(\"" + _ski + "\", " + (isAchievement ? "true" : "false") + ", \"" + idIOS + "\", \"" +
           idGooglePlay + "\");";
}

std::string KVOGameCenterItem::toCodeVar() const {
    return "static inline const std::string " + _ski + " = \"" + _ski + "\";";
}
