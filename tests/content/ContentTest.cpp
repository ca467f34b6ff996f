#include "framework/audio/KVOAudioLibrary.h"
#include "framework/gui/widgets/KVOFont.h"
#include "framework/localization/KVOByteReader.h"
#include "game/screens/shops/AskIAPAction.h"
#include "game/screens/shops/BuyFuelShopMainActions.h"
#include "game/state/ActionButtonType.h"
#include "game/state/Config.h"
#include "game/state/DialogActionsTypes.h"
#include "game/state/UpgradePartItem.h"
#include "game/world/cells/MineralType.h"
#include "game/world/mulver/MulverMove.h"
#include "platform/graphics/SpriteLibrary.h"
#include "platform/scene/AssetName.h"
#include "platform/scene/ContentLoader.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "tests/support/LogCapture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

namespace {

const fs::path contentFolder = MULVER_SOURCE_CONTENT_DIR;

/// The localization table as it stands in the file: per key its texts by language, in the header's order.
struct Table {
    std::vector<std::string> languages;
    std::map<std::string, std::vector<std::string>> rows;

    static Table read() {
        std::ifstream file(contentFolder / "texts" / "Localization - Localization.csv", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        KVOByteReader reader(text.str());
        Table table;
        if (const auto* header = reader.ReadCSV()) table.languages.assign(header->begin() + 1, header->end());
        while (const auto* row = reader.ReadCSV())
            if (!row->empty() && !row->front().empty()) table.rows[row->front()].assign(row->begin() + 1, row->end());
        return table;
    }
    bool has(const std::string& key) const { return rows.contains(key); }
    /// The key's text in a language; empty when the row has none there.
    std::string text(const std::string& key, std::size_t language) const {
        const auto& texts = rows.at(key);
        return language < texts.size() ? texts[language] : std::string();
    }
};

/// A label's text is a key when it reads like one: no spaces, lower case, words joined by "_" or ".".
bool looksLikeKey(const std::string& text) {
    static const std::regex key("[a-z][a-z0-9]*([._][a-z0-9]+)+_?");
    return std::regex_match(text, key);
}

/// Every template path ("NEWUI/smallDialogUI") and every scene file ("Boot") of the content.
std::vector<std::string> templatePaths() {
    std::vector<std::string> paths;
    const fs::path root = contentFolder / "templates";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            paths.push_back(fs::relative(entry.path(), root).replace_extension().generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}
std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(contentFolder / "scenes"))
        if (entry.path().extension() == ".xml" && entry.path().stem() != "scenes")
            files.push_back(entry.path().stem().string());
    std::sort(files.begin(), files.end());
    return files;
}

/// Faults of screens still being built, each reported to its screen's owner: they are listed when found and
/// do not fail the run. Take a line out once its screen is mended; anything else found fails.
const std::vector<std::string> knownFaultsInScreensUnderWay = {};

/// The game's content loaded whole with a check for every name: sprites against the sprite folder, sounds
/// against the audio library, text keys against the localization table. Scenes are built inactive, so that
/// no game code runs; their trees are checked as templates are.
struct Content : testing::Test {
    Engine engine;
    ContentLoader loader{contentFolder};
    SpriteLibrary sprites{contentFolder / "sprites"};
    KVOAudioLibrary sounds = KVOAudioLibrary::load(contentFolder / KVOAudioLibrary::RESOURCE_FILE, contentFolder);
    Table table = Table::read();
    /// Each loaded tree by the file it came from.
    std::vector<std::pair<std::string, SceneObject*>> trees;
    std::vector<std::string> failures;

    Content() {
        auto& validators = AssetValidators::shared();
        validators.set("sprite", [this](std::string_view name) { return sprites.exists(name); });
        validators.set("sound", [this](std::string_view name) { return sounds.findGroup(name) != nullptr; });
        validators.set("text", [this](std::string_view name) { return table.has(std::string(name)); });
    }
    ~Content() override {
        for (const char* kind : {"sprite", "sound", "text"}) AssetValidators::shared().remove(kind);
    }

    void loadEverything() {
        for (const std::string& path : templatePaths()) {
            try {
                trees.emplace_back("templates/" + path + ".xml", &loader.prototype(path));
            } catch (const std::exception& e) { failures.push_back(e.what()); }
        }
        try {
            loader.registerScenes(engine);
        } catch (const std::exception& e) { failures.push_back(e.what()); }
        // Each scene's roots are put aside under one holder once built, so that the next scene's paths from its
        // roots ("/UIRoot/...") find its own.
        auto& builtScenes = SceneObject::create("BuiltScenes");
        builtScenes.setActive(false);
        for (const std::string& file : sceneFiles()) {
            try {
                for (SceneObject* root : loader.buildScene(file, engine.activeScene(), false)) {
                    root->setParent(&builtScenes, false);
                    trees.emplace_back("scenes/" + file + ".xml", root);
                }
            } catch (const std::exception& e) { failures.push_back(e.what()); }
        }
    }

    /// The localization keys a tree shows: labels holding a key and the keys of localized labels.
    static std::vector<std::pair<Label*, std::string>> keysIn(SceneObject& tree) {
        std::vector<std::pair<Label*, std::string>> keys;
        for (Label* label : tree.getAllInChildren<Label>(true))
            if (looksLikeKey(label->text)) keys.emplace_back(label, label->text);
        for (KVOFont* font : tree.getAllInChildren<KVOFont>(true))
            if (!font->localizeKey.empty()) keys.emplace_back(font->labelText.get(), font->localizeKey);
        return keys;
    }

    void expectTranslated(const std::string& where, const std::string& key) {
        if (!table.has(key)) {
            failures.push_back(where + ": no text for the key \"" + key + "\"");
            return;
        }
        for (std::size_t i = 0; i < table.languages.size(); ++i)
            if (table.text(key, i).empty())
                failures.push_back(where + ": \"" + key + "\" has no " + table.languages[i] + " text");
    }

    /// The faults found, but for the known ones, which are printed.
    static std::string report(const std::vector<std::string>& lines) {
        std::string text;
        std::set<std::string> known;
        for (const auto& line : lines) {
            const bool listed =
                std::any_of(knownFaultsInScreensUnderWay.begin(), knownFaultsInScreensUnderWay.end(),
                            [&](const std::string& fault) { return line.find(fault) != std::string::npos; });
            if (listed)
                known.insert(line);
            else
                text += "\n  " + line;
        }
        for (const auto& line : known) std::printf("known fault of a screen under way: %s\n", line.c_str());
        return text;
    }
};

/// The numbered keys the game builds in code (a prefix and a number from one of its tables or enumerations).
struct Family {
    std::string name;
    std::vector<std::string> keys;
};

std::vector<std::string> numbered(const std::string& prefix, std::initializer_list<int> numbers) {
    std::vector<std::string> keys;
    for (int n : numbers) keys.push_back(prefix + std::to_string(n));
    return keys;
}
std::vector<std::string> numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> keys;
    for (int n = first; n <= last; ++n) keys.push_back(prefix + std::to_string(n));
    return keys;
}

std::vector<Family> familiesOfTheGame() {
    std::vector<Family> families;
    // The names of every world's minerals, its diamond and its treasures.
    for (int world = 0; world < 3; ++world) {
        const int minerals = world == 0 ? int(Config::MINERAL_COST.size()) : int(Config::MINERAL_ICE_WORLD_COST.size());
        const int treasures = world == 0 ? int(Config::TRESURE_VALUE.size()) : int(Config::ICE_TRESURE_VALUE.size());
        Family names{"mineral names of world " + std::to_string(world), {}};
        for (int type = 0; type < minerals; ++type) names.keys.push_back(Config::getMineralNameKey(type, world));
        names.keys.push_back(Config::getMineralNameKey(int(MineralType::mineral_coins), world));
        for (int i = 0; i < treasures; ++i)
            names.keys.push_back(Config::getMineralNameKey(int(MineralType::mineral_tresure_0) + i, world));
        families.push_back(std::move(names));
    }
    const int lastItem = int(ActionButtonType::MetalHolder);
    const int lastPart = int(UpgradePartItem::PART_HIGH_SELL_PRICES);
    families.push_back({"item names", numbered("action_button_type_", 0, lastItem)});
    families.push_back({"part names", numbered("tv_title_item_", 0, lastPart)});
    families.push_back({"part info titles", numbered("info_upgrade_title_", 0, lastPart)});
    families.push_back({"part info hints", numbered("info_upgrade_hint_for_", 0, lastPart)});
    families.push_back(
        {"game messages",
         numbered("dialog_",
                  {int(DialogActionsTypes::DIALOG_GIFT_MINUS_500), int(DialogActionsTypes::DIALOG_BUILD_BASE_FAILED),
                   int(DialogActionsTypes::DIALOG_BUILD_BASE_FAILED_NOT_ENOUGHT_RESOURCES)})});
    for (const char* prefix : {"dialog_buy_iap_", "dialog_buy_iap_desc_"})
        families.push_back(
            {"refill offers", numbered(prefix, {int(CoinSpendType::COIN_FUEL), int(CoinSpendType::COIN_LIFE)})});
    return families;
}

} // namespace

TEST_F(Content, EveryTemplateAndSceneLoadsAndEveryNameInItResolvesInEveryLanguage) {
    loadEverything();
    EXPECT_EQ(report(failures), "");
    failures.clear();
    ASSERT_FALSE(trees.empty());
    ASSERT_GE(table.languages.size(), 2u);

    for (auto& [file, tree] : trees)
        for (const auto& [label, key] : keysIn(*tree)) expectTranslated(file, key);
    EXPECT_EQ(report(failures), "");
}

TEST_F(Content, TheNumberedKeysTheGameBuildsAreInEveryLanguage) {
    for (const Family& family : familiesOfTheGame())
        for (const std::string& key : family.keys) expectTranslated(family.name, key);
    EXPECT_EQ(report(failures), "");
}

TEST_F(Content, NoLabelTextIsClippedInAnyLanguage) {
    loadEverything();
    ASSERT_EQ(report(failures), "");
    failures.clear();
    auto& fonts = FontLibrary::shared();
    for (auto& [file, tree] : trees) {
        for (Label* label : tree->getAllInChildren<Label>(true)) {
            if (label->text.empty() || label->overflow == TextOverflow::ResizeFreely ||
                label->overflow == TextOverflow::ResizeHeight)
                continue;
            const bool keyed = table.has(label->text);
            for (std::size_t language = 0; language < (keyed ? table.languages.size() : 1); ++language) {
                const std::string shown = keyed ? table.text(label->text, language) : label->text;
                if (shown.empty()) continue;
                const std::string face = label->font.empty()
                                             ? fonts.faceFor(table.languages[language]).string()
                                             : FontLibrary::findSystemFont(label->font).value_or(label->font).string();
                // Measured at the label's own font size in its box. A label that clamps loses what does not fit
                // there; one that shrinks is clipped only when even its smallest size does not fit, and reads
                // badly once it shrinks below three quarters of its size.
                const float scale = label->pixelScale();
                TextLayoutRequest request;
                request.text = shown;
                request.markup = label->markup;
                request.pixelSize = std::max(1, int(std::lround(label->fontSize * scale)));
                request.minimumPixelSize = std::max(1, int(std::lround(label->fontSize * scale * 0.75f)));
                request.maxWidth = label->size.x * scale;
                request.maxHeight = label->size.y * scale;
                request.overflow = label->overflow == TextOverflow::Shrink ? TextOverflow::Shrink : TextOverflow::Clamp;
                request.maxLines = label->maxLines;
                request.lineSpacing = std::round(label->lineSpacing * scale);
                const TextMeasure measure = fonts.measurer(face);
                TextLayoutResult layout = TextLayout::layout(request, measure);
                if (request.overflow == TextOverflow::Shrink && layout.pixelSize == request.minimumPixelSize) {
                    // Shrinking reports a fit once it reaches its floor: check that size for itself.
                    request.overflow = TextOverflow::Clamp;
                    request.pixelSize = request.minimumPixelSize;
                    layout = TextLayout::layout(request, measure);
                }
                if (!layout.fits)
                    failures.push_back(file + ": " + label->object().name() + " \"" + shown + "\" (" +
                                       (keyed ? table.languages[language] : std::string("as written")) +
                                       ") does not fit its box of " + std::to_string(int(label->size.x)) + " x " +
                                       std::to_string(int(label->size.y)) + " at size " +
                                       std::to_string(int(label->fontSize)) +
                                       (label->overflow == TextOverflow::Shrink ? " shrunk by a quarter" : ""));
            }
        }
    }
    EXPECT_EQ(report(failures), "");
}

TEST(ContentScenes, EachGameScenesMineralPicturesAreIndexedByCellCode) {
    // scene file, world art name, minerals, treasures
    const std::vector<std::tuple<std::string, std::string, int, int>> worlds{
        {"Grass.xml", "grass", 29, 6}, {"Ice.xml", "ice", 20, 9}, {"Cloud.xml", "cloud", 20, 9}};
    for (const auto& [file, art, minerals, treasures] : worlds) {
        std::ifstream in(contentFolder / "scenes" / file);
        std::stringstream text;
        text << in.rdbuf();
        std::smatch found;
        const std::string scene = text.str();
        ASSERT_TRUE(std::regex_search(scene, found, std::regex(" mineralTexture=\"([^\"]*)\""))) << file;
        std::vector<std::string> table;
        std::stringstream entries(found[1].str());
        for (std::string entry; std::getline(entries, entry, ';');) table.push_back(entry);
        if (!found[1].str().empty() && found[1].str().back() == ';') table.push_back("");
        ASSERT_EQ(table.size(), 52u) << file;
        auto at = [&](int code) { return table[std::size_t(code)]; };
        EXPECT_EQ(at(int(MineralType::mineral_0)), "minerals/" + art + "_00") << file;
        EXPECT_EQ(at(minerals - 1), fmt::format("minerals/{}_{:02}", art, minerals - 1)) << file;
        EXPECT_EQ(at(minerals), "") << file;
        EXPECT_EQ(at(int(MineralType::mineral_coins)), "minerals/diamond") << file;
        EXPECT_EQ(at(int(MineralType::mineral_tresure_0)), "treasures/" + art + "_00") << file;
        EXPECT_EQ(at(int(MineralType::mineral_tresure_0) + treasures - 1),
                  fmt::format("treasures/{}_{:02}", art, treasures - 1))
            << file;
        EXPECT_EQ(at(int(MineralType::mineral_lawa_0)), "hazards/lava_0") << file;
        EXPECT_EQ(at(int(MineralType::mineral_gas_0)), "hazards/gas_0") << file;
        EXPECT_EQ(at(50), "ui/mineral_unknown") << file;
    }
}

TEST(ContentModels, EachMulverLevelHasItsModelUnderThePlayersFolder) {
    ContentLoader loader(contentFolder);
    for (int level = 0; level < 4; ++level) {
        const std::string path = "Players/mulver_" + std::to_string(level);
        ASSERT_TRUE(loader.hasTemplate(path)) << path;
        EXPECT_NE(loader.prototype(path).get<MulverMove>(), nullptr) << path;
    }
}
