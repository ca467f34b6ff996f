/*
 * Loads CSV tables into a dictionary from each key to its texts by language, and looks texts up in
 * the selected language. The header names the languages, and a text's position in its row is the
 * index of its language in the shared list. The first table sets that list; later ones may add
 * languages and replace texts. A language name can be recorded before any table is there and is
 * resolved to an index at the first load or lookup. All of this state belongs to the class, so
 * every caller sees the same tables and selection.
 */
#include "framework/localization/KVOLocalization.h"

#include "framework/localization/KVOByteReader.h"
#include "framework/localization/KVOTextResources.h"
#include "framework/logging/KVOConst.h"
#include "framework/logging/KVOLogController.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <set>

void KVOLocalization::loadLocalization() {
    // Bytes win over the string, and the text resource is read only when both are empty.
    if (!KVOConst::localizableBytes.empty()) {
        load(KVOConst::localizableBytes);
    } else {
        if (KVOConst::localizableString.empty()) {
            if (auto text = KVOTextResources::load(tableResource)) KVOConst::localizableString = std::move(*text);
            if (KVOConst::localizableString.empty()) return;
        }
        load({KVOConst::localizableString.begin(), KVOConst::localizableString.end()});
    }
    // Cleared whichever source was used, so without bytes or a newly set string the next call
    // reads the resource again.
    KVOConst::localizableString.clear();
}

void KVOLocalization::load(std::vector<std::uint8_t> source) {
    KVOByteReader reader(std::move(source));
    const std::vector<std::string>* header = reader.ReadCSV();
    // The first header field stands over the keys, so a table with at least one language has two
    // fields or more.
    if (!header || header->size() < 2) return;
    const std::vector<std::string> names(header->begin() + 1, header->end());
    // Columns are found by name, so a table that names a language twice cannot be read.
    if (std::set<std::string>(names.begin(), names.end()).size() != names.size()) {
        KVOLogController::loge("The localization table names a language twice; it is not loaded");
        return;
    }

    // Labels whose text is a key of the table show its text in the selected language; one whose text reads
    // as a key the table lacks would show that key.
    platform::Label::setTextLookup([](std::string_view text) -> std::optional<std::string> {
        // The lookup captures nothing and reads the class's state at each call, so it follows
        // later loads and language changes.
        if (HasKey(text)) return Get(text);
        if (readsAsKey(text) && mReportedMissing.emplace(text).second)
            platform::logError("Localization: no text for the key \"" + std::string(text) + "\" of a label");
        return std::nullopt;
    });

    std::vector<std::string> newLanguages;
    if (mLanguages.empty()) {
        mDictionary.clear();
        mLanguages = names;
        // A name chosen before the first table gets its index now. If the table lacks it, the
        // index stays as it was and the first lookup settles an unresolved one.
        if (mLanguage)
            if (auto it = std::find(mLanguages.begin(), mLanguages.end(), *mLanguage); it != mLanguages.end())
                mLanguageIndex = int(it - mLanguages.begin());
    } else {
        newLanguages = names;
        for (const std::string& name : names) {
            if (HasLanguage(name)) continue;
            mLanguages.push_back(name);
            const std::size_t column = mLanguages.size() - 1;
            // Rows already loaded show their first text in the new language until this table
            // brings its own. If the new column is 3, a row of two texts is padded to three and
            // the copy becomes its fourth.
            for (auto& [key, texts] : mDictionary) {
                if (texts.empty() || texts.front().empty()) continue; // an empty copy reads as no text
                texts.resize(column);
                texts.push_back(texts.front());
            }
        }
    }

    LanguageIndices languageIndices;
    for (std::size_t i = 0; i < mLanguages.size(); ++i) languageIndices.emplace(mLanguages[i], int(i));

    while (const std::vector<std::string>* record = reader.ReadCSV()) {
        if (record->empty()) break;
        // Keyless rows, such as ",text", are passed over without ending the load.
        if (record->front().empty()) continue;
        AddCSV(*record, newLanguages, languageIndices);
    }
}

std::vector<std::string> KVOLocalization::ExtractStrings(const std::vector<std::string>& newValues,
                                                         const std::vector<std::string>& newLanguages,
                                                         const LanguageIndices& languageIndices) {
    // A row holds its texts up to its last one that is not empty: a missing text reads as an empty one, and a
    // table of many languages with short rows then takes memory in proportion to its size.
    const auto withoutEmptyEnd = [](std::vector<std::string>& texts) {
        while (!texts.empty() && texts.back().empty()) texts.pop_back();
    };
    // No new languages means the first table, whose columns match the list directly: value j + 1
    // belongs to language j. Values beyond the last language are dropped.
    if (newLanguages.empty()) {
        std::vector<std::string> texts(std::min(mLanguages.size(), newValues.empty() ? 0 : newValues.size() - 1));
        for (std::size_t j = 0; j < texts.size(); ++j) texts[j] = newValues[j + 1];
        withoutEmptyEnd(texts);
        return texts;
    }
    auto present = mDictionary.find(newValues.front());
    // Starts from the row as it stands, so languages this table does not name keep their texts.
    std::vector<std::string> texts = present != mDictionary.end() ? present->second : std::vector<std::string>();
    for (std::size_t i = 0; i < newLanguages.size() && i + 1 < newValues.size(); ++i) {
        const auto column = languageIndices.find(newLanguages[i]);
        if (column == languageIndices.end()) continue;
        const auto c = std::size_t(column->second);
        if (c >= mLanguages.size()) continue;
        if (c >= texts.size()) {
            // An empty text past the row's end would only be trimmed off again. Inside the row an
            // empty value does replace the old text.
            if (newValues[i + 1].empty()) continue;
            texts.resize(c + 1);
        }
        texts[c] = newValues[i + 1];
    }
    withoutEmptyEnd(texts);
    return texts;
}

void KVOLocalization::AddCSV(const std::vector<std::string>& newValues, const std::vector<std::string>& newLanguages,
                             const LanguageIndices& languageIndices) {
    if (newValues.size() < 2 || newValues.front().empty()) return;
    const std::string& key = newValues.front();
    std::vector<std::string> texts = ExtractStrings(newValues, newLanguages, languageIndices);
    auto [entry, added] = mDictionary.try_emplace(key, std::move(texts));
    if (added) return;
    entry->second = std::move(texts); // try_emplace leaves its arguments alone when the key is present
    // The later row wins in any case. The warning is for the first table only, since in later
    // tables a known key is an ordinary update.
    if (newLanguages.empty()) KVOLogController::logw("Localization key '" + key + "' is already present");
}

void KVOLocalization::Set(const std::string& key) {
    if (mLanguages.empty()) return;
    mLanguage = key;
    if (auto it = std::find(mLanguages.begin(), mLanguages.end(), key); it != mLanguages.end())
        mLanguageIndex = int(it - mLanguages.begin());
    // An unknown name falls back to the first language only when no index was selected before.
    if (mLanguageIndex == -1) {
        mLanguageIndex = 0;
        mLanguage = mLanguages.front();
    }
}

// Records the name without resolving it. Lookups go by the index, which takes the name up at the
// first table or at a lookup while it is still -1.
void KVOLocalization::changeLanugage(const std::string& key) { mLanguage = key; }

std::string KVOLocalization::Get(std::string_view key) {
    if (key.empty() || mLanguages.empty()) return {};
    if (mLanguageIndex == -1) {
        // With no name recorded, the empty one matches no ordinary column and the first language
        // is selected.
        Set(mLanguage.value_or(std::string()));
        if (mLanguageIndex == -1) return {};
    }
    const auto entry = mDictionary.find(std::string(key));
    if (entry == mDictionary.end()) {
        // The insertion succeeds once per key, so a missing key is logged a single time, whether a
        // label or a direct call met it first. The caller gets the key itself as the text.
        if (mReportedMissing.emplace(key).second)
            platform::logError("Localization: no text for the key \"" + std::string(key) + "\"");
        return std::string(key);
    }
    const std::vector<std::string>& texts = entry->second;
    const auto column = std::size_t(mLanguageIndex);
    // A short row and an empty text both fall back to the first language: for the row "Yes", "",
    // "Ja" the indices 1 and 5 both give "Yes".
    if (column < texts.size() && !texts[column].empty()) return texts[column];
    return texts.empty() ? std::string() : texts.front();
}

// Accepts lower-case letters and digits with at least one single "_" or "." among them, starting
// with a letter. "menu_title" and "tutorial_" pass; "hello" has no joint, "wait..." has dots in a
// row and "loading." ends like a sentence.
bool KVOLocalization::readsAsKey(std::string_view text) {
    if (text.empty() || text.front() < 'a' || text.front() > 'z') return false;
    bool joined = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '_' || c == '.') {
            if (i + 1 < text.size() && (text[i + 1] == '_' || text[i + 1] == '.')) return false;
            joined = true;
        } else if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return joined && text.back() != '.';
}

bool KVOLocalization::HasKey(std::string_view key) { return mDictionary.contains(std::string(key)); }

bool KVOLocalization::HasLanguage(std::string_view languageName) {
    return std::find(mLanguages.begin(), mLanguages.end(), languageName) != mLanguages.end();
}

// Returns to the state before the first table, so the next load sets the language list afresh and
// a missing key can be logged again.
void KVOLocalization::clear() {
    mLanguages.clear();
    mDictionary.clear();
    mLanguage.reset();
    mLanguageIndex = -1;
    mReportedMissing.clear();
}
