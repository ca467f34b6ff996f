/*
 * Builds the language table on the first call and hands out a reference to that one copy, so later
 * calls cost nothing and callers must not expect a table of their own.
 */
#include "framework/logging/KVOConst.h"

const std::vector<std::pair<std::string, std::array<std::string, 2>>>& KVOConst::languageDictionary() {
    // A vector of pairs keeps the written order, so finding a language by name takes a scan. The
    // code cannot serve as a key: both Chinese entries carry "ZN".
    static const std::vector<std::pair<std::string, std::array<std::string, 2>>> table = {
        {"English", {"English", "EN"}},
        {"Russian", {"Русский", "RU"}},
        {"ChineseSimply", {"中文 (简体)", "ZN"}},
        {"ChineseTraditional", {"中文 (繁體)", "ZN"}},
        {"Polski", {"Polski", "PL"}},
        {"Ukrainian", {"Українська", "UA"}},
        {"Japanese", {"Japanese", "JP"}},
        {"Spain", {"España", "ES"}},
        {"French", {"Français", "FR"}},
        {"Deutschland", {"Deutschland", "DE"}},
        {"Portugues", {"Portugues", "PT"}},
        {"Korean", {"Koreanski", ""}},
        {"Turkish", {"Turkish", ""}},
        {"Dutch", {"Dutch", ""}},
        {"Danish", {"Dansk", "DK"}},
        {"Swedish", {"Swedish", ""}},
        {"Italiano", {"Italiano", "IT"}},
        {"Hindi", {"Hindi", "IN"}},
    };
    return table;
}
