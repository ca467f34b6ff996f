/*
 * Reads the game's own source text, picks out the string literals handed to sprite, sound and text
 * lookups, and checks each name against the content folder. Comments are blanked first so that
 * names mentioned there do not count. Names built from a number never appear as literals, so the
 * functions that build them are called directly over a range of numbers. Missing names are
 * gathered and reported together at the end, each with the place it came from.
 */
#include "framework/audio/KVOAudioLibrary.h"
#include "framework/localization/KVOByteReader.h"
#include "game/screens/shops/ShopSprites.h"
#include "game/state/rules/AudioLogic.h"
#include "platform/graphics/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The source root is taken as the parent of the content folder, so this constant must stay above
// the next one, which is built from it.
const fs::path contentFolder = MULVER_SOURCE_CONTENT_DIR;
const fs::path sourceFolder = contentFolder.parent_path();

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A source file with its comments and character literals blanked, so that only code's string literals remain;
/// line breaks are kept for the line numbers.
struct Source {
    std::string file;
    std::string code;

    // Counts the line breaks before the offset and starts from 1. It gives the line in the real
    // file only because blankComments neither adds nor removes characters.
    int lineAt(std::size_t offset) const {
        return 1 + int(std::count(code.begin(), code.begin() + long(offset), '\n'));
    }
    std::string where(std::size_t offset) const { return file + ":" + std::to_string(lineAt(offset)); }

    // Walks the text once with a small state machine and overwrites with spaces in a copy of the
    // same length. In play("a//b") // x the slashes inside the string stay, and only the last part
    // is blanked. Character literals are blanked because a quote in one, as in '"', would
    // otherwise open a string and turn the rest of the file inside out.
    static std::string blankComments(const std::string& text) {
        std::string out = text;
        enum { Code, String, Char, Line, Block } state = Code;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
            switch (state) {
            case Code:
                if (c == '"')
                    state = String;
                else if (c == '\'')
                    state = Char;
                else if (c == '/' && next == '/')
                    state = Line, out[i] = ' ';
                else if (c == '/' && next == '*')
                    state = Block, out[i] = ' ';
                break;
            case String:
                // Skips the escaped character, so that \" inside a string does not end it.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    state = Code;
                break;
            case Char:
                if (c == '\\')
                    out[i] = ' ', out[++i] = ' ';
                else if (c == '\'')
                    state = Code;
                else
                    out[i] = ' ';
                break;
            case Line:
                if (c == '\n')
                    state = Code;
                else
                    out[i] = ' ';
                break;
            case Block:
                // Both characters of the end mark are blanked and stepped over, so the slash
                // cannot be taken as the start of another comment.
                if (c == '*' && next == '/')
                    state = Code, out[i] = out[i + 1] = ' ', ++i;
                else if (c != '\n')
                    out[i] = ' ';
                break;
            }
        }
        return out;
    }
};

/// Every source file of the game's layers that names assets at run time.
std::vector<Source> gameSources() {
    std::vector<Source> sources;
    // A layer folder that does not exist makes the iterator throw, so renaming a layer fails the
    // test instead of quietly leaving its names out.
    for (const char* layer : {"framework", "services", "game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(sourceFolder / layer)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            sources.push_back({fs::relative(entry.path(), sourceFolder).generic_string(),
                               Source::blankComments(readFile(entry.path()))});
        }
    return sources;
}

std::set<std::string> textKeys() {
    KVOByteReader reader(readFile(contentFolder / "texts" / "Localization - Localization.csv"));
    std::set<std::string> keys;
    // The first row is read and dropped, so the keys start with the second. After that, the first
    // column of each row is the key, and rows with an empty first column are skipped.
    reader.ReadCSV();
    while (const auto* row = reader.ReadCSV())
        if (!row->empty() && !row->front().empty()) keys.insert(row->front());
    return keys;
}

/// Each match of `pattern` in the code, with the text of each of its groups.
template <class Visit>
void eachMatch(const Source& source, const std::regex& pattern, Visit visit) {
    // The iterator refers to the code and the pattern without copying them, so both must outlive
    // the loop. The visitor gets each match with its file and line.
    for (auto it = std::sregex_iterator(source.code.begin(), source.code.end(), pattern); it != std::sregex_iterator();
         ++it)
        visit(*it, source.where(std::size_t(it->position())));
}

} // namespace

/// Names that code hands to the sprite, sound and text lookups as it runs, read from the code itself: a missing
/// one is a white square, a silent button or a raw key on screen, and content's own checks never see it.
TEST(CodeNames, EverySpriteSoundAndTextNameTheCodeUsesExists) {
    const std::vector<Source> sources = gameSources();
    // A wrong source folder would give few files and nothing to complain about, so a low count
    // stops the test here.
    ASSERT_GT(sources.size(), 100u);
    platform::SpriteLibrary sprites(contentFolder / "sprites");
    const KVOAudioLibrary sounds = KVOAudioLibrary::load(contentFolder / KVOAudioLibrary::RESOURCE_FILE, contentFolder);
    const std::set<std::string> keys = textKeys();
    // The folder names tell sprite names from other literals with a slash in them: a literal
    // counts as a sprite only when its first part is one of these folders.
    std::set<std::string> spriteFolders;
    for (const auto& entry : fs::directory_iterator(contentFolder / "sprites"))
        if (entry.is_directory()) spriteFolders.insert(entry.path().filename().string());

    std::vector<std::string> missing;
    int checked = 0;
    // The three checkers work alike: each counts the name, and a failed lookup adds a line to the
    // list instead of ending the test, so one run shows every missing name.
    auto expectSprite = [&](const std::string& name, const std::string& where) {
        ++checked;
        if (!sprites.exists(name)) missing.push_back(where + ": no sprite \"" + name + "\"");
    };
    auto expectSound = [&](const std::string& name, const std::string& where) {
        ++checked;
        if (!sounds.findGroup(name)) missing.push_back(where + ": no sound \"" + name + "\"");
    };
    auto expectText = [&](const std::string& key, const std::string& where) {
        ++checked;
        if (!keys.contains(key)) missing.push_back(where + ": no text for the key \"" + key + "\"");
    };

    // Sprites: every literal that reads as a whole sprite name in one of the sprite folders.
    const std::regex spriteName("\"(([a-z_]+)/[A-Za-z0-9_]+(/[A-Za-z0-9_]+)*)\"");
    // Sounds: literals played by name, and the sound factory's named sounds (its buses are not sounds).
    const std::regex played("\\b(playSound|play)\\(\\s*\"([^\"]+)\"\\s*\\)");
    // Group 1 is the constant's name, which tells buses from sounds further down, and group 2 is
    // the sound's name.
    const std::regex soundConstant("constexpr std::string_view ([A-Z_]+) = \"([^\"]+)\"");
    // Texts: literals given to the text lookups. A key and a number joined by the lookup leave a prefix.
    const std::string key = "\"([a-z][a-z0-9]*(?:[._][a-z0-9]+)*_?)\"";
    // The key pattern brings one group of its own, so group 1 is the function, group 2 the key and
    // group 3 the character after it. That last character decides below between a whole key and a
    // prefix.
    const std::regex looked("\\b(Get|controlsText|text|named|present)\\(\\s*" + key + "\\s*([,)])");
    const std::regex infoDialog("\\b(showInfoDialog|showInfo)\\(\\s*" + key + "\\s*,\\s*" + key);

    for (const Source& source : sources) {
        eachMatch(source, spriteName, [&](const std::smatch& m, const std::string& where) {
            // For the literal "ui/button_normal", group 1 is the whole name and group 2 is "ui".
            // The folder is compared without the rest.
            if (spriteFolders.contains(m[2].str())) expectSprite(m[1].str(), where);
        });
        eachMatch(source, played,
                  [&](const std::smatch& m, const std::string& where) { expectSound(m[2].str(), where); });
        // Constants of this shape are used for other things too, so they are read as sounds only
        // in files with "Sound" in their path.
        if (source.file.find("Sound") != std::string::npos)
            eachMatch(source, soundConstant, [&](const std::smatch& m, const std::string& where) {
                if (!m[1].str().ends_with("_BUS")) expectSound(m[2].str(), where);
            });
        eachMatch(source, looked, [&](const std::smatch& m, const std::string& where) {
            std::string text = m[2].str();
            // Only Get followed by a comma joins a number to its key. The other functions may take
            // more arguments after a whole key, so a comma there means nothing special.
            const bool prefix = m[1].str() == "Get" && m[3].str() == ",";
            if (!prefix) {
                expectText(text, where);
                return;
            }
            if (!text.ends_with('_')) text += '_';
            ++checked;
            // The keys are sorted, so the first one not below the prefix shows whether any key
            // begins with it. For the prefix "level_", a next key "level_1" passes, while "levels"
            // shows that there is none.
            const auto next = keys.lower_bound(text);
            if (next == keys.end() || !next->starts_with(text))
                missing.push_back(where + ": no text key begins with \"" + text + "\"");
        });
        eachMatch(source, infoDialog, [&](const std::smatch& m, const std::string& where) {
            expectText(m[2].str(), where);
            expectText(m[3].str(), where);
        });
    }
    // The music names come from a function of the scene number, so the four scenes are asked one
    // by one.
    for (int scene = 1; scene <= 4; ++scene) expectSound(std::string(AudioLogic::musicForScene(scene)), "music");
    // The pictures the shop screens build from a number.
    auto expectBuilt = [&](const std::string& name, const std::string& family) {
        // An empty name means that there is no picture for that number, so the ranges below may
        // run past the numbers in use.
        if (!name.empty()) expectSprite(name, family);
    };
    // Tries 3 worlds with 52 codes each, 156 names at most. A sprite missing in several worlds is
    // reported for each, with the code but not the world.
    for (int world = 0; world < 3; ++world)
        for (int code = 0; code < 52; ++code)
            expectBuilt(ShopSprites::mineral(code, world), "ShopSprites::mineral " + std::to_string(code));
    for (int i = 0; i < 12; ++i) {
        expectBuilt(ShopSprites::action(i), "ShopSprites::action " + std::to_string(i));
        expectBuilt(ShopSprites::part(i), "ShopSprites::part " + std::to_string(i));
        expectBuilt(ShopSprites::mission(i), "ShopSprites::mission " + std::to_string(i));
        expectBuilt(ShopSprites::mulver(i), "ShopSprites::mulver " + std::to_string(i));
    }

    // Guards the patterns themselves: if the code's style changed and they stopped matching,
    // nothing would be missing and the test would pass without checking much.
    EXPECT_GT(checked, 150) << "the walk found the code's names";
    // Joined into one text, so that a failure prints the whole list; an empty text means that
    // every name was found.
    std::string report;
    for (const std::string& line : missing) report += "\n  " + line;
    EXPECT_EQ(report, "");
}
