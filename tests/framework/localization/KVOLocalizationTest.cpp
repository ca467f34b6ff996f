/*
 * Tests the path from table bytes to shown text: the reader splits CSV records, the localization
 * builds a table of keys and languages from them, and labels fetch their text from it. The table,
 * the selected language, the source buffers and the content folder are global, so tests reset them
 * around their work. Sources are tried in order, loads after the first merge into the table, and
 * missing texts fall back to the first language. The last test covers the font manager, which
 * follows the language setting and refreshes registered labels.
 */
#include "framework/files/KVOFilesUtils.h"
#include "framework/localization/KVOByteReader.h"
#include "framework/localization/KVOFontMgr.h"
#include "framework/localization/KVOLoc.h"
#include "framework/localization/KVOLocalizedLabel.h"
#include "framework/localization/KVOTextResources.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/gui/WidgetFixture.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SinkLines.h"

#include <chrono>
#include <fstream>
#include <malloc.h>

using Fields = std::vector<std::string>;

namespace {

std::vector<Fields> records(std::string_view text) {
    // Each record is copied out, since the reader hands back a pointer to fields it owns. A null
    // pointer ends the loop, both at the end of the text and at a record that cannot be completed.
    KVOByteReader reader(text);
    std::vector<Fields> all;
    while (const Fields* record = reader.ReadCSV()) all.push_back(*record);
    return all;
}

/// A small table in a content folder of its own, and a clean table before and after each test.
struct Table : testing::Test {
    platform::test::TemporaryFolder content;
    // This is read when the member is initialised, before the constructor body switches the
    // folder, so the destructor can put the old value back. That happens while the temporary
    // folder still exists, as members are destroyed after the destructor body.
    const std::string previousFolder = KVOTextResources::contentFolder();

    Table() {
        KVOLocalization::clear();
        KVOConst::localizableString.clear();
        KVOConst::localizableBytes.clear();
        KVOTextResources::setContentFolder(content.path());
    }
    ~Table() override {
        KVOLocalization::clear();
        KVOConst::localizableString.clear();
        KVOConst::localizableBytes.clear();
        KVOTextResources::setContentFolder(previousFolder);
    }

    void writeTable(std::string_view text) const {
        std::filesystem::create_directories(content / "texts");
        // Binary mode writes the byte order mark and the line ends just as the test spells them.
        std::ofstream(content / "texts/Localization - Localization.csv", std::ios::binary) << text;
    }
};

// The rows cover the odd shapes a table may have: a byte order mark, an empty middle field, a
// missing last field, a quoted comma, a blank line, a row without a key and an escaped line break.
// The K after the mark is not a hexadecimal digit, so it ends the escape; a header starting with A
// to F would be swallowed by it.
constexpr std::string_view kSample = "\xEF\xBB\xBFKeys,English,Russian,Polski\n"
                                     "menu_play,Play,Играть,Graj\n"
                                     "menu_quit,Quit,,Wyjdź\n"
                                     "tutorial_3,\"Dig, then sell\",\"Копай, потом продавай\"\n"
                                     "\n"
                                     ",ignored,row\n"
                                     "two_lines,First\\nSecond,Первая\n";

// Stands in for a label in the font manager's list. Refreshing takes two steps: a flag is set
// first, and the text is fetched only if the flag is up. A broken label throws before it looks at
// the flag, which lets a test see how the manager copes with a failing entry.
class LabelText : public platform::Component, public KVOLocalizedLabel {
public:
    std::string key;
    std::string text;
    bool needsRefresh = false;
    bool broken = false;
    void setNeedRefresh() override { needsRefresh = true; }
    void refreshText() override {
        if (broken) throw std::runtime_error("label gone wrong");
        if (!needsRefresh) return;
        needsRefresh = false;
        text = KVOLoc::Get(key);
    }
};

} // namespace

TEST(KVOByteReaderTest, CsvRecords) {
    struct Case {
        const char* what;
        std::string_view text;
        std::vector<Fields> expected;
    };
    // A trailing comma adds no field, while an empty quoted field counts as one. An unclosed quote
    // loses the whole record, its key included. CR and LF each end a line, which is why a CR LF
    // inside quotes turns into two line feeds; outside quotes the extra blank line is skipped.
    const Case cases[] = {
        {"quoted commas", "k,\"a,b\",c", {{"k", "a,b", "c"}}},
        {"doubled quotes", "k,\"say \"\"hi\"\"\"", {{"k", "say \"hi\""}}},
        {"a field over two lines", "k,\"one\ntwo\",x", {{"k", "one\ntwo", "x"}}},
        {"no empty last field", "k,a,", {{"k", "a"}}},
        {"an empty quoted field", "k,\"\",x", {{"k", "", "x"}}},
        {"backslash-n", "k,a\\nb", {{"k", "a\nb"}}},
        {"blank lines and a leading tab", "\n\n\tk,a\n\n\nm,b\n", {{"k", "a"}, {"m", "b"}}},
        {"CR LF ends", "k,a\r\nm,b\r\n", {{"k", "a"}, {"m", "b"}}},
        {"CR LF inside quotes gives two line feeds", "k,\"one\r\ntwo\"\r\n", {{"k", "one\n\ntwo"}}},
        {"an opening quote that ends its line", "k,\"\nnext line\",x\nm,y", {{"k", "\nnext line", "x"}, {"m", "y"}}},
        {"an unclosed quote at the end", "k,\"open", {}},
        {"a quoted field over several lines",
         "k,\"a\nb,c\n\"\"d\"\"\n\ne\",x\nm,y",
         {{"k", "a\nb,c\n\"d\"\n\ne", "x"}, {"m", "y"}}},
        {"a doubled quote that ends a line", "k,\"a\"\"\nb\"", {{"k", "a\"\nb"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(records(c.text), c.expected) << c.what;
}

TEST(KVOByteReaderTest, AnOpenQuotedFieldIsScannedOnce) {
    // The open field was scanned again from its start after every line it took in: a cache file of a few
    // hundred kilobytes with one stray quote held the start for a minute.
    std::string text = "k,\"";
    // Each line is 10 bytes and contains a comma, which must not split the field while the quote
    // is open. With the three letters of the last line the field is 1,000,003 bytes long. The time
    // limit fails a reader whose work grows with the square of the line count.
    for (int i = 0; i < 100'000; ++i) text += "line, and\n";
    text += "end\",x\nm,y\n";
    const auto start = std::chrono::steady_clock::now();
    const auto read = records(text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(read.size(), 2u);
    ASSERT_EQ(read[0].size(), 3u);
    EXPECT_EQ(read[0][1].size(), 100'000u * 10 + 3);
    EXPECT_EQ(read[1], (Fields{"m", "y"}));

    // Unclosed to the end of the buffer: nothing, just as quickly.
    const auto open = std::chrono::steady_clock::now();
    // The last line and the record after it are 11 bytes, so cutting 12 removes the closing quote
    // and the line feed before it.
    EXPECT_TRUE(records(std::string_view(text).substr(0, text.size() - 12)).empty());
    EXPECT_LT(std::chrono::steady_clock::now() - open, std::chrono::seconds(1));
}

TEST(KVOByteReaderTest, LinesAndDictionaries) {
    KVOByteReader lines("a\r\nb");
    EXPECT_EQ(lines.ReadLine(false), "a");
    EXPECT_EQ(lines.ReadLine(false), "") << "the LF of a CR LF reads as an empty line";
    EXPECT_EQ(lines.ReadLine(false), "b");
    EXPECT_EQ(lines.ReadLine(false), std::nullopt);
    EXPECT_FALSE(lines.canRead());

    // Comment lines and entries with an empty key or value are left out, spaces around key and
    // value are trimmed, and the split is at the first equals sign, so the value of k is v=w. A
    // repeated key keeps its last value.
    KVOByteReader dictionary("// comment\n title = Mulver \nempty=\n=orphan\nmulti = a\\nb\nk=v=w\ntitle=Again\n");
    EXPECT_EQ(dictionary.ReadDictionary(),
              (std::map<std::string, std::string>{{"title", "Again"}, {"multi", "a\nb"}, {"k", "v=w"}}));
}

TEST_F(Table, TextsByLanguageWithTheFirstLanguageAsFallback) {
    writeTable(kSample);
    KVOLocalization::loadLocalization();
    EXPECT_EQ(KVOLocalization::languages(), (Fields{"English", "Russian", "Polski"}));
    EXPECT_TRUE(KVOConst::localizableString.empty()) << "the text is dropped once parsed";

    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Play") << "nothing selected: the first language";
    EXPECT_EQ(KVOLocalization::language(), "English");
    KVOLocalization::Set("Russian");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Играть");
    EXPECT_EQ(KVOLocalization::Get("menu_quit"), "Quit") << "an empty text falls back to the first language";
    EXPECT_EQ(KVOLoc::Get("tutorial_", 3), "Копай, потом продавай");
    // Both spellings lead to tutorial_3: the separator is added when the prefix does not already
    // end with one.
    EXPECT_EQ(KVOLoc::Get("tutorial", 3), "Копай, потом продавай");
    KVOLocalization::Set("Polski");
    EXPECT_EQ(KVOLoc::Get("tutorial_3"), "Dig, then sell") << "a missing trailing field is an empty text";
    EXPECT_EQ(KVOLocalization::Get("two_lines"), "First\nSecond") << "Polski has none";
    KVOLocalization::Set("Russian");
    EXPECT_EQ(KVOLocalization::Get("two_lines"), "Первая");
    {
        // A key the code asks for that the table lacks shows as itself and is an error line, once per key.
        testing_support::ExpectLog missing("Localization: no text for the key ");
        EXPECT_EQ(KVOLocalization::Get("no_such_key"), "no_such_key");
        EXPECT_EQ(KVOLocalization::Get("no_such_key"), "no_such_key");
        EXPECT_EQ(KVOLocalization::Get(""), "");
        EXPECT_EQ(KVOLocalization::Get("ignored"), "ignored") << "a row without a key is skipped";
        // Two lines for five questions: no_such_key is reported once although asked for twice,
        // ignored once, and the empty key not at all.
        EXPECT_EQ(missing.count(), 2) << "in every build";

        // A label shows a key's text; a label text that reads as a key the table lacks is the same fault.
        platform::Engine engine;
        auto& label = platform::SceneObject::create("Label").add<platform::Label>();
        const std::vector<std::pair<std::string, std::string>> shown = {
            {"menu_play", "Играть"},  {"menu_pley", "menu_pley"},
            {"Play now", "Play now"}, {"10000 / 10000", "10000 / 10000"},
            {"mulver", "mulver"},     {"e.g.", "e.g."},
            {"-40 M", "-40 M"}};
        // Each text is read twice to show that a missing key is reported once. Only menu_pley adds
        // a line: menu_play is found, and the texts with spaces, digits or dots and the single
        // word without an underscore are not taken for keys.
        for (const auto& [text, expected] : shown) {
            label.setText(text);
            EXPECT_EQ(label.shownText(), expected);
            EXPECT_EQ(label.shownText(), expected);
        }
        EXPECT_EQ(missing.count(), 3);
        EXPECT_TRUE(testing_support::logged("Localization: no text for the key \"menu_pley\" of a label"));
    }

    KVOLocalization::Set("Klingon");
    EXPECT_EQ(KVOLocalization::language(), "Klingon");
    EXPECT_EQ(KVOLocalization::languageIndex(), 1) << "an unknown name keeps the earlier column";
    // This call stores the name without choosing a column, so Russian texts remain although the
    // name is now Polski.
    KVOLocalization::changeLanugage("Polski");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Играть") << "the column stays until the next selection";
}

TEST_F(Table, TheFirstSelectionOfAnUnknownNameSelectsTheFirstLanguage) {
    KVOLocalization::Set("Russian");
    EXPECT_EQ(KVOLocalization::language(), std::nullopt) << "nothing is stored before a table is loaded";
    // With no table at all the answer is empty, unlike a loaded table, which answers an unknown
    // key with the key itself.
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "");

    KVOLocalization::changeLanugage("Russian");
    KVOConst::localizableString = std::string(kSample);
    KVOLocalization::loadLocalization();
    EXPECT_EQ(KVOLocalization::languageIndex(), 1) << "a name stored before the load selects its column";
    // Clearing also forgets the stored name. The second half needs that: with an earlier selection
    // an unknown name would be kept beside the old column, whereas the first selection falls back
    // to English in both name and index.
    KVOLocalization::clear();

    KVOConst::localizableString = std::string(kSample);
    KVOLocalization::loadLocalization();
    KVOLocalization::Set("Klingon");
    EXPECT_EQ(KVOLocalization::language(), "English");
    EXPECT_EQ(KVOLocalization::languageIndex(), 0);
}

TEST_F(Table, SourcesBadHeadersAndDuplicates) {
    KVOLocalization::loadLocalization();
    EXPECT_TRUE(KVOLocalization::languages().empty()) << "no resource: no table";
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "");

    // The load that fails leaves the table empty, so the next one counts as a first load again and
    // not as a merge.
    KVOConst::localizableString = "Keys\nmenu_play,Play\n";
    KVOLocalization::loadLocalization();
    EXPECT_TRUE(KVOLocalization::languages().empty()) << "a header with one field loads nothing";

    {
        testing_support::ExpectLog expect("names a language twice");
        KVOConst::localizableString = "Keys,English,English\nmenu_play,Play,Play\n";
        KVOLocalization::loadLocalization();
        EXPECT_TRUE(KVOLocalization::languages().empty());
    }

    testing_support::SinkLines sink;
    const std::string cached = "Keys,English\nmenu_play,Play\nmenu_play,Play again\n";
    KVOConst::localizableBytes.assign(cached.begin(), cached.end());
    // The file holds three languages and the cached bytes one, so the list of languages tells
    // which source was used.
    writeTable(kSample);
    KVOLocalization::loadLocalization();
    EXPECT_EQ(KVOLocalization::languages(), (Fields{"English"})) << "the deciphered cache comes first";
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Play again") << "the later row wins";
    EXPECT_TRUE(sink.has("W: Localization key 'menu_play' is already present"));
}

TEST_F(Table, ALaterTableMergesNewLanguagesAndTexts) {
    KVOConst::localizableString = "Keys,English,Russian\nmenu_play,Play,Играть\nmenu_quit,Quit,Выход\n";
    KVOLocalization::loadLocalization();
    testing_support::SinkLines sink;
    // The languages come in another order than in the first table, so columns must be matched by
    // name. Matching by position would put Graj under English.
    KVOConst::localizableString = "Keys,Polski,English\nmenu_play,Graj,Play!\nmenu_new,Nowa,New\n";
    KVOLocalization::loadLocalization();
    EXPECT_EQ(KVOLocalization::languages(), (Fields{"English", "Russian", "Polski"}));
    EXPECT_TRUE(sink.lines().empty()) << "a merge replaces without warnings";

    KVOLocalization::Set("Polski");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Graj");
    // The later table has no row for this key, so the Polski column has nothing of its own and
    // shows Quit.
    EXPECT_EQ(KVOLocalization::Get("menu_quit"), "Quit") << "a new column starts with the first language's text";
    EXPECT_EQ(KVOLocalization::Get("menu_new"), "Nowa");
    KVOLocalization::Set("English");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Play!");
    KVOLocalization::Set("Russian");
    EXPECT_EQ(KVOLocalization::Get("menu_play"), "Играть") << "columns the later table lacks are kept";
    // The new row has no Russian text, so the first language answers, though English is the later
    // table's second column.
    EXPECT_EQ(KVOLocalization::Get("menu_new"), "New");
}

TEST_F(Table, ManyLanguagesWithShortRowsTakeMemoryInProportionToTheTable) {
    // Every row held one text per language: 8,000 languages and 6,000 short rows took gigabytes.
    constexpr int languages = 2'000, rows = 1'000;
    std::string table = "Keys";
    for (int i = 0; i < languages; ++i) table += ",L" + std::to_string(i);
    table += "\n";
    for (int r = 0; r < rows; ++r) table += "key_" + std::to_string(r) + ",text " + std::to_string(r) + "\n";
    // After the first text come 1,999 commas, which put the last text into the column of L1999 and
    // leave those between empty. Such a row must still find its one distant text.
    table += "last,first" + std::string(languages - 1, ',') + "last column\n";
    table += "empty_end,first,,,,,\n";
    KVOConst::localizableString = table;

    const std::size_t before = mallinfo2().uordblks;
    KVOLocalization::loadLocalization();
    const std::size_t after = mallinfo2().uordblks;
    // Taking the smaller of the two values keeps the unsigned subtraction from wrapping round if
    // less memory is in use after the load than before.
    EXPECT_LT(after - std::min(before, after), 64 * table.size()) << "bytes held for a table of " << table.size();

    KVOLocalization::Set("L" + std::to_string(languages - 1));
    EXPECT_EQ(KVOLocalization::Get("key_7"), "text 7") << "a missing text is the first language's";
    EXPECT_EQ(KVOLocalization::Get("last"), "last column");
    EXPECT_EQ(KVOLocalization::Get("empty_end"), "first");
    KVOLocalization::Set("L0");
    EXPECT_EQ(KVOLocalization::Get("last"), "first");

    // A later table fills columns the rows had left out.
    KVOConst::localizableString = "Keys,L5,L1999\nkey_7,fünf,\nkey_8,,acht\n";
    KVOLocalization::loadLocalization();
    // The later table names two of the 2,000 languages and fills one field in each row. Its texts
    // land in columns the short rows never stored, and its empty fields still show the first
    // language's text.
    KVOLocalization::Set("L5");
    EXPECT_EQ(KVOLocalization::Get("key_7"), "fünf");
    EXPECT_EQ(KVOLocalization::Get("key_8"), "text 8");
    KVOLocalization::Set("L1999");
    EXPECT_EQ(KVOLocalization::Get("key_8"), "acht");
    EXPECT_EQ(KVOLocalization::Get("key_7"), "text 7");
}

using FontManager = FrameworkFixture;

TEST_F(FontManager, OneManagerKeepsFacesAndRefreshesEveryLiveLabel) {
    KVOLocalization::clear();
    KVOConst::localizableString = "Keys,English,Russian\nmenu_play,Play,Играть\n";
    KVOLocalization::loadLocalization();

    std::string language;
    // The setting hands out a pointer, so the manager can write as well as read: asking for the id
    // with an empty string stores English in it.
    KVOFontMgr::setLanguageSetting([&] { return &language; });
    auto& manager = platform::SceneObject::create("Fonts").add<KVOFontMgr>();
    EXPECT_EQ(KVOFontMgr::mgr(), &manager);
    EXPECT_EQ(manager.getDefId(), "English") << "an unset language becomes English";
    EXPECT_EQ(language, "English");
    EXPECT_EQ(manager.getDefaultFont(), "NotoSans-Regular.ttf");
    manager.fontID = "Hindi";
    EXPECT_EQ(manager.getDefaultFont(), "NotoSansDevanagari-Regular.ttf");
    // A language without a face of its own gets the manager's default font.
    manager.fontID = "Elvish";
    EXPECT_EQ(manager.getDefaultFont(), manager.defaultFont);

    auto makeLabel = [&](const char* name, bool broken) -> LabelText& {
        auto& label = platform::SceneObject::create(name).add<LabelText>();
        label.key = "menu_play";
        label.broken = broken;
        // Registration is what puts a label into the refresh round. The broken label is added
        // between the first and the last, so an exception that ended the round would leave the
        // last one without its text.
        manager.addLabel(label);
        return label;
    };
    LabelText& first = makeLabel("First", false);
    makeLabel("Broken", true);
    LabelText& gone = makeLabel("Gone", false);
    LabelText& last = makeLabel("Last", false);
    // This label was registered too, so the refresh has to pass over an entry whose object is
    // destroyed.
    gone.object().destroy();

    // The setting and the table's column are separate: the manager compares the setting with its
    // font id to notice a change, while the labels read the column.
    language = "Russian";
    KVOLocalization::Set(language);
    manager.notifyRefreshFont();
    EXPECT_EQ(first.text, "Играть");
    EXPECT_EQ(last.text, "Играть") << "a failing label does not stop the others";
    EXPECT_EQ(manager.fontID, "Russian");

    // The text is emptied so that a refresh would show. The plain notification does nothing while
    // the language is the same; the forced one would refresh even then, but the list has been
    // cleared before it.
    last.text.clear();
    manager.notifyRefreshFont();
    EXPECT_EQ(last.text, "") << "no change of language: no refresh";
    manager.clearFonts();
    manager.forceNotifyRefreshFont();
    EXPECT_EQ(last.text, "") << "the list is forgotten at a scene load";

    // The reference turns false once its object is gone. The duplicate is checked after a frame,
    // and the first manager must still be the registered one.
    platform::Ref<KVOFontMgr> second = &platform::SceneObject::create("Fonts again").add<KVOFontMgr>();
    frame();
    EXPECT_FALSE(second) << "a later manager destroys itself";
    EXPECT_EQ(KVOFontMgr::mgr(), &manager);

    // Dropping the setting makes the manager ask the hooks instead, and with no game installed the
    // answer is English.
    KVOFontMgr::setLanguageSetting({});
    EXPECT_EQ(manager.getDefId(), "English") << "no configuration";
    {
        gui_test::FakeGame game;
        game.lang = "Russian";
        KVOWidgetHooks::install(&game);
        EXPECT_EQ(manager.getDefId(), "Russian") << "the game's configuration, through its hooks";
        game.lang.clear();
        EXPECT_EQ(manager.getDefId(), "English");
        // The hooks point at the local game, so they are cleared before it goes out of scope.
        KVOWidgetHooks::install(nullptr);
    }
    // The manager's destruction must also clear the shared pointer, or later code would find a
    // manager that no longer exists.
    manager.object().destroy();
    frame();
    EXPECT_EQ(KVOFontMgr::mgr(), nullptr);
    KVOLocalization::clear();
}
