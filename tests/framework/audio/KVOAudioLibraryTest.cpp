/*
 * Tests the audio library from two sides. The first test loads the game's own library, checks the
 * groups and buses listed here, and decodes the clip of every variation through a real device. The
 * second parses short XML texts to check default values, the messages for faulty input and the
 * search for clip files. Faults are expected as a ContentError, whose message is searched for the
 * expected part.
 */
#include "framework/audio/KVOAudioLibrary.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(AudioLibrary, TheGamesLibraryNamesWhatTheGamePlaysAndEveryClipDecodes) {
    const fs::path content = MULVER_SOURCE_CONTENT_DIR;
    const auto library =
        KVOAudioLibrary::load(content / fs::path(std::string(KVOAudioLibrary::RESOURCE_FILE)), content);

    // These are one-shot sounds: a group among them marked as a loop would go on sounding after
    // its event.
    for (const char* name : {"button_click", "foundNewItem", "hit", "stone_fall", "throw", "unavailable",
                             "explosion_big", "explosion_end", "low_fuel", "sell_buy", "UNLOCK", "mission_success"}) {
        const auto* group = library.findGroup(name);
        // The assertion ends the test on a missing group, since the next line reads through the
        // pointer.
        ASSERT_TRUE(group) << name;
        EXPECT_FALSE(group->loop) << name;
    }
    for (const char* name : {"Music", "engine", "drill"}) EXPECT_TRUE(library.findBus(name)) << name;
    struct Loop {
        const char* group;
        const char* bus;
    };
    // The flight loop stays off the engine bus: stopping the engine leaves it alone.
    for (const Loop l : {Loop{"engine", "engine"}, Loop{"drill", "drill"}, Loop{"fly_engine", ""},
                         Loop{"Music_MainMenu", "Music"}, Loop{"Music_Earth", "Music"}, Loop{"Music_Ice", "Music"}}) {
        const auto* group = library.findGroup(l.group);
        ASSERT_TRUE(group) << l.group;
        EXPECT_TRUE(group->loop) << l.group;
        EXPECT_EQ(group->bus, l.bus) << l.group;
    }
    // An empty name finds no bus, so the empty bus of "fly_engine" above means that the group has
    // none, not that it sits on a nameless one.
    EXPECT_FALSE(library.findBus(""));

    // The engine is declared before the device made with it, so it is destroyed after it.
    platform::Engine engine;
    platform::AudioDevice device(engine, content);
    for (const auto& group : library.groups)
        for (const auto& variation : group.variations) {
            const auto clip = device.clip(variation.clip);
            ASSERT_TRUE(clip) << group.name << ": " << variation.clip;
            // A clip can load and still hold next to nothing; the lower bound of 0.05 seconds
            // catches that.
            EXPECT_GT(clip->duration(), 0.05f) << variation.clip;
        }
}

TEST(AudioLibrary, ALibraryReadsItsDefaultsAndRejectsMistakesByLine) {
    // Group "a" leaves out every optional attribute to show the defaults, while "b" sets them. No
    // content folder is passed, so the clips "x" and "y" need no files.
    const auto library = KVOAudioLibrary::parse(R"(<audioLibrary>
  <bus name="fx"/>
  <group name="a"><variation clip="x"/></group>
  <group name="b" bus="fx" volume="0.5" loop="true" fadeInTime="1.5">
    <variation clip="y" volume="0.25" pitch="2"/>
  </group>
</audioLibrary>)",
                                                "lib.xml");
    EXPECT_FLOAT_EQ(library.masterVolume, 1);
    // Guards the indexing below; groups keep the order of the text, so "a" is at 0.
    ASSERT_EQ(library.groups.size(), 2u);
    const auto& a = library.groups[0];
    EXPECT_EQ(a.bus, "");
    EXPECT_FLOAT_EQ(a.volume, 1);
    EXPECT_FALSE(a.loop);
    EXPECT_FLOAT_EQ(a.fadeInTime, 0);
    EXPECT_FLOAT_EQ(a.variations[0].volume, 1);
    EXPECT_FLOAT_EQ(a.variations[0].pitch, 1);
    const auto& b = *library.findGroup("b");
    EXPECT_EQ(b.bus, "fx");
    EXPECT_TRUE(b.loop);
    EXPECT_FLOAT_EQ(b.fadeInTime, 1.5f);
    EXPECT_FLOAT_EQ(b.variations[0].pitch, 2);
    EXPECT_FLOAT_EQ(library.findBus("fx")->volume, 1);

    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"<audioLibrary>\n<group name=\"a\">\n<variation/></group></audioLibrary>",
         "lib.xml:3: <variation> needs the attribute \"clip\""},
        {"<audioLibrary>\n<group name=\"a\"/></audioLibrary>", "lib.xml:2: group \"a\" has no variation"},
        {"<audioLibrary>\n\n<group name=\"a\" bus=\"fx\"><variation clip=\"x\"/></group></audioLibrary>",
         "lib.xml:3: unknown bus \"fx\""},
        {"<audioLibrary><group name=\"a\" volum=\"1\"/></audioLibrary>", "lib.xml:1: unknown attribute \"volum\""},
        {"<audioLibrary>\n<sound/></audioLibrary>", "lib.xml:2: unknown element <sound>"},
        {"<audioLibrary><bus name=\"\"/></audioLibrary>", "a bus needs a name"},
        {"<audioLibrary><bus name=\"m\"/>\n<bus name=\"m\"/></audioLibrary>", "lib.xml:2: a second bus \"m\""},
        {"<audioLibrary><group name=\"a\"><variation clip=\"x\"/></group>\n<group name=\"a\"><variation "
         "clip=\"x\"/></group></audioLibrary>",
         "lib.xml:2: a second group \"a\""},
        {"<audioLibrary><group name=\"a\" loop=\"yes\"/></audioLibrary>", "\"yes\" is not true or false"},
        {"<audioLibrary><bus name=\"m\" volume=\"0,5\"/></audioLibrary>", "\"0,5\" is not a number"},
        {"<audioLibrary><bus name=\"m\" volume=\"-1\"/></audioLibrary>", "volume must not be negative"},
        {"<audioLibrary><group name=\"a\"><variation clip=\"x\" pitch=\"0\"/></group></audioLibrary>",
         "pitch must be above 0"},
        {"<library/>", "lib.xml:1: the root element must be <audioLibrary>"},
        {"<audioLibrary>\n<bus></audioLibrary>", "lib.xml:2: unreadable XML"},
    };
    for (const auto& c : cases) {
        try {
            KVOAudioLibrary::parse(c.xml, "lib.xml");
            // Reached only when parse returns without throwing. It records the failure and the
            // loop goes on, so one run shows every text that was wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const platform::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }

    // With a content folder, a clip must name one of its files.
    const auto folder = fs::temp_directory_path() / ("mulver-fwaudio-lib-" + std::to_string(::getpid()));
    fs::create_directories(folder / "sounds");
    // An empty file will do, because parsing looks for the clip's file and does not decode it. The
    // library names the clip without its extension.
    std::ofstream(folder / "sounds" / "x.ogg") << "";
    const char* xml = "<audioLibrary><group name=\"a\"><variation clip=\"sounds/x\"/></group>\n"
                      "<group name=\"b\"><variation clip=\"sounds/y\"/></group></audioLibrary>";
    try {
        KVOAudioLibrary::parse(xml, "lib.xml", folder);
        ADD_FAILURE() << "a missing clip was accepted";
    } catch (const platform::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("lib.xml:2: unknown sound clip \"sounds/y\""), std::string::npos)
            << e.what();
    }
    // The expectations above don't leave the test when they fail, so the folder is removed in that
    // case too.
    fs::remove_all(folder);
}
