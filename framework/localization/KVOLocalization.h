#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The table of every text the player sees: per key one text per language, read from a CSV table whose header
/// names the languages. Main thread only.
class KVOLocalization {
public:
    /// The table resource the texts come from when no cached or downloaded table is given.
    static constexpr std::string_view tableResource = "Data/Localization - Localization";

    /// Builds the table, or merges a later one into it: from `KVOConst::localizableBytes` when set, else
    /// `KVOConst::localizableString`, else the table resource.
    static void loadLocalization();
    /// Selects a language by name; an unknown name as the first choice selects the first language.
    static void Set(const std::string& key);
    /// Stores the name only; the column stays until the next selection.
    static void changeLanugage(const std::string& key);
    /// The key's text in the selected language, else in the first; the key itself, and an error line once per
    /// key, when the table lacks it; "" for an empty key or an empty table. Ask `HasKey` first where a text
    /// may not be a key.
    static std::string Get(std::string_view key);
    static bool HasLanguage(std::string_view languageName);
    /// Whether the table has a row for the key.
    static bool HasKey(std::string_view key);
    /// Lower-case words and digits joined by "_" or ".", as "menu_play": a text that would be a key.
    static bool readsAsKey(std::string_view text);

    using LanguageIndices = std::map<std::string, int, std::less<>>;
    /// `newLanguages` is empty on a first load; on a merge it names the columns of the merged table.
    static void AddCSV(const std::vector<std::string>& newValues, const std::vector<std::string>& newLanguages,
                       const LanguageIndices& languageIndices);
    static std::vector<std::string> ExtractStrings(const std::vector<std::string>& newValues,
                                                   const std::vector<std::string>& newLanguages,
                                                   const LanguageIndices& languageIndices);

    static const std::vector<std::string>& languages() { return mLanguages; }
    static const std::optional<std::string>& language() { return mLanguage; }
    static int languageIndex() { return mLanguageIndex; }
    /// Forgets the table and the selection, as before the first load.
    static void clear();

private:
    static void load(std::vector<std::uint8_t> source);

    static inline std::vector<std::string> mLanguages;
    static inline std::unordered_map<std::string, std::vector<std::string>> mDictionary;
    static inline std::optional<std::string> mLanguage;
    static inline int mLanguageIndex = -1;
    static inline std::set<std::string, std::less<>> mReportedMissing;
};
