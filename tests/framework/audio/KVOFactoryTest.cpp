/*
 * Checks the two factory bases through small test subclasses that open up their protected helpers.
 * Both bases keep one registered instance: the first one added holds the place, a later one has
 * its object removed, and destroying the holder frees the place again. Sound calls go from the
 * factory through KVOSoundSwitches to KVOAudio, so the tests set the switches and then ask the
 * player what runs. Sprite and texture lookups go by position, and a position outside the table
 * gives an empty result and a warning.
 */
#include "framework/audio/KVOFactorySound.h"
#include "framework/audio/KVOFactorySprites.h"
#include "platform/graphics/SpriteLibrary.h"
#include "tests/framework/audio/AudioFixture.h"
#include "tests/support/LogCapture.h"

#include <array>

using audio_test::AudioFixture;
using platform::Ref;
using platform::SceneObject;
using testing_support::logged;

namespace {

// Turns the abstract button calls into playSound with a known group and with an empty name, and
// exposes playMusic as playSong. The awoken counter shows that the base still calls onAwake.
class TestSoundFactory : public KVOFactorySound {
    MULVER_COMPONENT(TestSoundFactory, KVOFactorySound)
public:
    int awoken = 0;
    void playClickButton() override { playSound("short"); }
    void playCloseButton() override { playSound(""); }
    void playChangeTab() override {}
    void playSong(std::string_view song) { playMusic(song); }

protected:
    void onAwake() override { ++awoken; }
};

class TestSpriteFactory : public KVOFactorySprites {
    MULVER_COMPONENT(TestSpriteFactory, KVOFactorySprites)
public:
    std::vector<platform::Texture> textures;
    // Reaches the bounds-checked lookup with a table of textures, since getSprite covers only the
    // table of sprite names.
    platform::Texture texture(int pos) const { return checkAndReturn(textures, pos); }
    static KVOFactorySprites* registered() { return instance.get(); }
};

} // namespace

MULVER_REGISTER_COMPONENT(TestSoundFactory)
MULVER_REGISTER_COMPONENT(TestSpriteFactory)

using Factories = AudioFixture;

TEST_F(Factories, TheFirstSoundFactoryStaysAndALaterOneRemovesItsObject) {
    EXPECT_EQ(KVOFactorySound::Instance(), nullptr);
    auto& first = SceneObject::create("sounds").add<TestSoundFactory>();
    EXPECT_EQ(KVOFactorySound::Instance(), &first);
    EXPECT_EQ(first.awoken, 1);
    EXPECT_EQ(&first.object().scene(), &engine.keptScene());

    auto& later = SceneObject::create("sounds again");
    // The object is gone as soon as the second factory is added, so the plain reference must not
    // be used after that. The Ref turns empty instead and can be tested.
    Ref<SceneObject> laterRef = later;
    later.add<TestSoundFactory>();
    EXPECT_FALSE(laterRef);
    EXPECT_EQ(KVOFactorySound::Instance(), &first);

    // Destroying the registered factory clears the instance, so callers have to expect a null
    // Instance() between two factories.
    first.object().destroy();
    EXPECT_EQ(KVOFactorySound::Instance(), nullptr);
}

TEST_F(Factories, EffectsAndMusicFollowThePlayersSwitches) {
    auto& factory = SceneObject::create("sounds").add<TestSoundFactory>();
    struct Case {
        bool configured, sound, music;
    };
    // The first case has no reader at all: both kinds of sound stay off although its flags are
    // true. The other four try each combination of the two switches, which shows that one never
    // affects the other.
    for (const Case c : {Case{false, true, true}, Case{true, false, false}, Case{true, true, false},
                         Case{true, false, true}, Case{true, true, true}}) {
        if (c.configured)
            setSwitches(c.sound, c.music);
        else
            KVOSoundSwitches::setReader({});
        factory.playClickButton();
        factory.playCloseButton();
        factory.playSong("songA");
        auto& audio = KVOAudio::get();
        EXPECT_EQ(audio.isPlaying("short"), c.configured && c.sound) << c.configured << c.sound << c.music;
        EXPECT_EQ(audio.isPlaying("songA"), c.configured && c.music) << c.configured << c.sound << c.music;
        // Without this, a sound from one case would still be playing when the next case expects
        // silence.
        audio.stopEverything();
    }
    EXPECT_FALSE(logged("KVOAudio:")) << "switched off is silent in the log too";
}

TEST_F(Factories, SpritesAreLookedUpByPositionAndWarnOutsideTheTable) {
    // The factory gets names, never this library, so the library has to exist and hold both
    // sprites while the lookups below run.
    platform::SpriteLibrary library(folder);
    const std::array<std::uint8_t, 4> pixel{255, 255, 255, 255};
    const auto a = platform::Sprite::fromTexture("a", platform::Texture::fromPixels(1, 1, pixel));
    const auto b = platform::Sprite::fromTexture("b", platform::Texture::fromPixels(1, 1, pixel));
    library.add(a);
    library.add(b);

    auto& factory = SceneObject::create("sprites").add<TestSpriteFactory>();
    EXPECT_FALSE(factory.getSprite(0));
    // The warning gives the kind of table, its size and the position asked for, so an empty table
    // reads Sprite[0] at pos 0.
    EXPECT_EQ(logged("There is no sprite in table Sprite[0] at pos 0"), !KVOConst::isRelease);

    factory.spriteTable = {"a", "b"};
    EXPECT_EQ(factory.getSprite(0), a);
    EXPECT_EQ(factory.getSprite(1), b);
    // Valid positions for two entries are 0 and 1; -1 and 2 are the nearest ones outside on either
    // side.
    for (int outside : {-1, 2}) {
        EXPECT_FALSE(factory.getSprite(outside));
        EXPECT_EQ(logged("There is no sprite in table Sprite[2] at pos " + std::to_string(outside)),
                  !KVOConst::isRelease);
    }
    factory.textures = {a.texture(1, 1)};
    EXPECT_TRUE(factory.texture(0));
    EXPECT_FALSE(factory.texture(1));
    EXPECT_EQ(logged("There is no sprite in table Texture[1] at pos 1"), !KVOConst::isRelease);
}

TEST_F(Factories, ASpriteFactoryIsKeptAcrossScenesUnlessDestroyable) {
    for (bool destroyable : {false, true}) {
        auto& holder = SceneObject::create("sprites");
        // The flag is read when the factory wakes, so the object stays inactive until it is set.
        // Setting it after activation would be too late to keep the object out of the kept scene.
        holder.setActive(false);
        auto& factory = holder.add<TestSpriteFactory>();
        factory.isDestroyable = destroyable;
        holder.setActive(true);
        EXPECT_EQ(TestSpriteFactory::registered(), &factory);
        EXPECT_EQ(&holder.scene() == &engine.keptScene(), !destroyable);

        auto& later = SceneObject::create("sprites again");
        Ref<SceneObject> laterRef = later;
        later.add<TestSpriteFactory>();
        EXPECT_FALSE(laterRef);
        EXPECT_EQ(TestSpriteFactory::registered(), &factory);
        // Besides checking that the place is freed, this lets the second round register its own
        // factory, which would otherwise be removed as a late one.
        holder.destroy();
        EXPECT_EQ(TestSpriteFactory::registered(), nullptr);
    }
}
