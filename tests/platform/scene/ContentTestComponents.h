/*
 * Supplies small components for content tests that show from outside what happened to them. Each
 * describe() ties names to fields and handlers, the handlers only bump counters, and the create
 * hooks append the object's name to one shared list. That list and the panel hook are global, so
 * what one test leaves in them stays there until it is reset.
 */
#pragma once

#include "platform/scene/AssetName.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace content_test {

/// Names of the objects whose components woke, in order.
extern std::vector<std::string> woken;

class TestImage : public platform::Component {
    MULVER_COMPONENT(TestImage, platform::Component)
public:
    platform::SpriteName sprite;
    platform::Color color{1, 1, 1, 1};
    platform::Vec2 size;
    int pings = 0;

    static void describe(platform::Describe<TestImage>& d) {
        d.field("sprite", &TestImage::sprite).field("color", &TestImage::color).field("size", &TestImage::size);
        d.handler("ping", &TestImage::ping);
    }
    void ping() { ++pings; }
    // Subclasses that do not override this hook, such as TestButton, are logged by it too.
    void onCreated() override { woken.push_back(object().name()); }
};

class TestButton : public TestImage {
    MULVER_COMPONENT(TestButton, TestImage)
public:
    platform::TextKey label;
    platform::SoundName clickSound;
    platform::CallbackList onClick;

    // Names only what the button adds; sprite, color, size and ping are described by TestImage.
    static void describe(platform::Describe<TestButton>& d) {
        d.field("label", &TestButton::label).field("clickSound", &TestButton::clickSound);
        d.field("onClick", &TestButton::onClick);
    }
};

class TestPanel : public platform::Component {
    MULVER_COMPONENT(TestPanel, platform::Component)
public:
    /// Runs inside every panel's create hook.
    static std::function<void(TestPanel&)> whenAwake;

    std::string title;
    int count = 0;
    float speed = 0;
    platform::Ref<TestButton> closeButton;
    platform::Ref<platform::SceneObject> target;
    std::vector<platform::Ref<platform::SceneObject>> rows;
    platform::CallbackList onClose;
    int closed = 0;

    static void describe(platform::Describe<TestPanel>& d) {
        d.field("title", &TestPanel::title).field("count", &TestPanel::count).field("speed", &TestPanel::speed);
        d.field("closeButton", &TestPanel::closeButton).field("target", &TestPanel::target);
        d.field("rows", &TestPanel::rows).field("onClose", &TestPanel::onClose);
        d.handler("close", &TestPanel::close);
    }
    void close() { ++closed; }
    void onCreated() override {
        // The copy keeps the running callable alive even if the check replaces whenAwake. It runs
        // before the push, so a check does not yet find this panel in woken, and one that throws
        // keeps the name out.
        if (auto check = whenAwake) check(*this);
        woken.push_back(object().name());
    }
};

/// A component class that content does not know: it has no declaration of its own.
class Undeclared : public TestImage {};

} // namespace content_test
