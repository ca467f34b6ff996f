#pragma once

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace ui_test {

using namespace platform;

/// An engine with one UI root on a 1024 x 768 window, and the pointer router.
struct UIFixture : testing::Test {
    Engine engine;
    UIInput input;
    UIRoot* root = nullptr;

    UIFixture() {
        UIRoot::setScreenSize(1024, 768);
        root = &SceneObject::create("UIRoot").add<UIRoot>();
        engine.addModule(input);
    }
    ~UIFixture() override { engine.removeModule(input); }

    template <class W = Widget>
    W& widget(const std::string& name, SceneObject* parent, Vec2 position, Vec2 size, int depth = 0) {
        auto& o = SceneObject::create(name, parent ? parent : &root->object());
        o.setLocalPosition(position);
        auto& w = o.add<W>();
        w.size = size;
        w.depth = depth;
        return w;
    }
    /// A root position (UI units, centre origin, y up) in window pixels.
    Vec2 pixel(Vec2 ui) const { return root->worldToPixel(ui); }
    void frames(int count, float dt = 1.f / 60) {
        for (int i = 0; i < count; ++i) engine.runFrame(dt);
    }
};

} // namespace ui_test
