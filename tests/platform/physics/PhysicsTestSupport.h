/*
 * Gives physics tests an engine with a physics world, a journal of contact messages and builders
 * for boxes, tile rows and gravity-free bodies. A test builds its objects, advances time with
 * steps(), and the ContactLog components attached through log() write what they hear into the one
 * shared journal. Afterwards the test filters the journal with entries() or reads the collisions a
 * log has kept.
 */
#pragma once

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace platform;

/// Writes every contact message its object hears as "label.kind:other".
class ContactLog : public Component {
    MULVER_COMPONENT(ContactLog, Component)
public:
    // Not owned. While it is null nothing is written, but `collisions` and `onEnter` still work.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    std::vector<Collision> collisions;
    std::function<void(Collider&)> onEnter;

    void onTriggerEnter(Collider& o) override {
        note("enter", o);
        // Calls a copy, so the running callable stays alive even if the handler replaces
        // `onEnter`.
        if (auto call = onEnter) call(o);
    }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        note("hit", *c.other);
    }
    void onCollisionStay(const Collision& c) override { note("touch", *c.other); }
    void onCollisionExit(const Collision& c) override { note("part", *c.other); }

private:
    void note(const char* kind, Collider& other) {
        if (journal) journal->push_back(label + "." + kind + ":" + other.object().name());
    }
};

/// Runs a callback in every physics-step hook, before the world steps.
class FixedStep : public Component {
    MULVER_COMPONENT(FixedStep, Component)
public:
    std::function<void()> call;
    void onPhysicsStep() override {
        // Calling an empty std::function would throw, so a component without a callback does
        // nothing.
        if (call) call();
    }
};

struct PhysicsFixture {
    Engine engine;
    // Declared after the engine because it is built from it; reverse destruction then ends the
    // world first.
    PhysicsWorld world{engine};
    std::vector<std::string> journal;

    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(FrameTime::fixedDeltaTime);
    }
    ContactLog& log(SceneObject& o, std::string label) {
        auto& l = o.add<ContactLog>();
        l.journal = &journal;
        l.label = std::move(label);
        return l;
    }
    // `at` is a local position, so with a parent it is an offset from that parent.
    SceneObject& box(std::string name, Vec2 at, Vec2 size, bool trigger = false, SceneObject* parent = nullptr) {
        auto& o = SceneObject::create(std::move(name), parent);
        o.setLocalPosition(at);
        auto& c = o.add<BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return o;
    }
    static constexpr float tileSize = 1.28f;
    /// A row of tiles in the game's layout: a one-sided top face with ghost vertices for bodies to move on, and a
    /// full trigger box for sensors and casts.
    std::vector<SceneObject*> tileRow(int row, int count, float friction = 1) {
        std::vector<SceneObject*> tiles;
        const float h = tileSize / 2;
        for (int i = 0; i < count; ++i) {
            auto& tile = SceneObject::create("tile" + std::to_string(i));
            tile.setLocalPosition({tileSize * float(i), -tileSize * float(row)});
            tile.setTag("field");
            tile.setLayer(Layers::Field);
            auto& top = tile.add<EdgeCollider>();
            top.setFriction(friction);
            // The edge runs from right to left, so its previous vertex belongs to the tile on the
            // right and its next one to the tile on the left. With h = 0.64 these lie at x = 1.92
            // and x = -1.92. The two ends of the row have no neighbour there and get no ghost
            // vertex.
            std::optional<Vec2> prev, next;
            if (i + 1 < count) prev = Vec2{h + tileSize, h};
            if (i > 0) next = Vec2{-h - tileSize, h};
            top.setPoints({{h, h}, {-h, h}}, prev, next);
            auto& full = tile.add<BoxCollider>();
            full.setSize({tileSize, tileSize});
            full.setTrigger(true);
            tiles.push_back(&tile);
        }
        return tiles;
    }

    /// A body that ignores gravity, carrying a trigger box.
    Rigidbody& probe(std::string name, Vec2 at, Vec2 size) {
        auto& o = box(std::move(name), at, size, true);
        auto& body = o.add<Rigidbody>();
        body.setGravityScale(0);
        return body;
    }

    /// Entries of the journal that contain `fragment`, in order.
    std::vector<std::string> entries(std::string_view fragment) const {
        // A plain substring match over label, kind and object name alike; an empty fragment
        // returns the whole journal.
        std::vector<std::string> found;
        for (auto& e : journal)
            if (e.find(fragment) != std::string::npos) found.push_back(e);
        return found;
    }
};

} // namespace physics_test
