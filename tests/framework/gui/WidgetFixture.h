#pragma once

#include "framework/gui/widgets/KVOWidgetHooks.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace gui_test {

/// A game as the widgets see it: settings in memory, and a record of what was asked of it.
struct FakeGame : KVOWidgetHooks {
    bool sound = true;
    bool music = true;
    std::string lang = "English";
    std::vector<std::string> calls;

    bool isSound() const override { return sound; }
    void setSound(bool on) override {
        sound = on;
        calls.push_back(on ? "sound on" : "sound off");
    }
    bool isMusic() const override { return music; }
    void setMusic(bool on) override {
        music = on;
        calls.push_back(on ? "music on" : "music off");
    }
    std::string language() const override { return lang; }
    void updateLanguage(const std::string& language) override {
        lang = language;
        calls.push_back("language " + language);
    }
    void saveConfig() override { calls.push_back("save"); }
    void updateMusic(int sceneBuildIndex) override { calls.push_back("music of " + std::to_string(sceneBuildIndex)); }
    void stopMusic() override { calls.push_back("stop music"); }
    void stopAllSounds() override { calls.push_back("stop sounds"); }
    std::string uniqueId() const override { return "u-42"; }
};

/// The framework's engine and facade with a UI root on a 1024 x 768 window. Objects are made switched off,
/// so that tests set their fields before the create hooks run.
struct WidgetFixture : FrameworkFixture {
    platform::UIRoot* root = nullptr;

    WidgetFixture() {
        platform::UIRoot::setScreenSize(1024, 768);
        root = &platform::SceneObject::create("UIRoot").add<platform::UIRoot>();
    }
    ~WidgetFixture() override { KVOWidgetHooks::install(nullptr); }

    platform::SceneObject& object(const std::string& name, platform::SceneObject* parent = nullptr,
                                  bool active = false) {
        auto& o = platform::SceneObject::create(name, parent ? parent : &root->object());
        o.setActive(active);
        return o;
    }
    platform::Label& label(const std::string& name, platform::SceneObject* parent, bool active = true) {
        auto& o = object(name, parent, active);
        return o.add<platform::Label>();
    }
};

} // namespace gui_test
