/*
 * Mirrors colliders and rigidbodies into a Box2D world, steps it and reports what touches. A step
 * carries placements, ownership and shapes from the scene into Box2D, solves, writes the bodies'
 * placements back, then compares the touching pairs with the last step's to send exit, stay and
 * enter hooks. Drawing may move objects to interpolated places in between; the end of the frame
 * puts them back. Since placement flows both ways, the world notes what it wrote itself and takes
 * a difference from that as a move made by other code.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The world constructed last; null before the first and once that one is destroyed.
PhysicsWorld* currentWorld = nullptr;

// Solver passes per step; more passes make contacts stiffer and cost more time.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Exact comparison is enough: an unchanged hierarchy computes the same numbers again, and a tiny
// difference merely costs a rebuild.
bool sameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Shoelace formula, positive for a counter-clockwise outline: the square (0, 0), (1, 0), (1, 1),
// (0, 1) sums to 2 and returns 1. The products are doubles to limit cancellation far from the
// origin.
double signedArea(const std::vector<Vec2>& points) {
    double area = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const Vec2 p = points[i], q = points[(i + 1) % n];
        area += double(p.x) * q.y - double(q.x) * p.y;
    }
    return area / 2;
}

// Positive when the way from o through a to b turns left, zero when the three are in line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Drops points closer than Box2D welds together, keeping the outline's order.
std::vector<Vec2> welded(const std::vector<Vec2>& points, bool closed) {
    constexpr float minDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    std::vector<Vec2> out;
    for (Vec2 p : points) {
        if (!out.empty()) {
            // Measured from the last point kept, not the last one read, so a run of tiny steps
            // still yields a point once it has gone far enough.
            const Vec2 d = p - out.back();
            if (d.dot(d) <= minDistanceSquared) continue;
        }
        out.push_back(p);
    }
    // In a closed outline the last point also neighbours the first.
    if (closed && out.size() > 1) {
        const Vec2 d = out.front() - out.back();
        if (d.dot(d) <= minDistanceSquared) out.pop_back();
    }
    return out;
}

// Expects counter-clockwise order, where a right turn marks a dent. Points in line give 0 and
// pass.
bool isConvex(const std::vector<Vec2>& ccw) {
    for (std::size_t i = 0, n = ccw.size(); i < n; ++i)
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) < 0) return false;
    return true;
}

/// Splits a counter-clockwise simple outline into triangles by clipping ears.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> ccw) {
    // An outline of n points yields n - 2 triangles when clipping runs to the end.
    std::vector<std::array<Vec2, 3>> triangles;
    auto inside = [](Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
        return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
    };
    // An upper bound on the passes; each pass either removes one corner or ends the loop.
    std::size_t guard = ccw.size() * ccw.size() + 8;
    while (ccw.size() > 3 && guard-- > 0) {
        const std::size_t n = ccw.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = ccw[(i + n - 1) % n], b = ccw[i], c = ccw[(i + 1) % n];
            // A corner that turns right or runs straight is no ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                // The ear's own three corners lie on its border and would count as inside.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (inside(ccw[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            ccw.erase(ccw.begin() + std::ptrdiff_t(i));
            clipped = true;
        }
        // With no ear left, as in an outline that crosses itself, the triangles found so far are
        // returned.
        if (!clipped) break;
    }
    if (ccw.size() == 3) triangles.push_back({ccw[0], ccw[1], ccw[2]});
    return triangles;
}

/// A convex piece of at most eight points, or nothing when it is too thin for Box2D.
std::optional<b2PolygonShape> convexShape(const std::vector<Vec2>& points) {
    if (points.size() < 3 || points.size() > std::size_t(b2_maxPolygonVertices)) return std::nullopt;
    // The size checks come before `Set`, which asserts on point counts and shapes it cannot
    // handle.
    if (std::abs(signedArea(points)) < 1e-6) return std::nullopt;
    std::vector<b2Vec2> vertices;
    for (Vec2 p : points) vertices.push_back(toB2(p));
    b2PolygonShape shape;
    shape.Set(vertices.data(), int32(vertices.size()));
    return shape;
}

// Velocity of a body's point from the speeds saved before the solver ran, which by now has changed
// the live ones. Static bodies and missing ones count as still. At 2 rad/s, a point 1 to the right
// of the centre gains (0, 2).
b2Vec2 pointVelocity(const b2Body* body, const BodyState* state, b2Vec2 point) {
    if (!body || !state || body->GetType() == b2_staticBody) return {0, 0};
    const b2Vec2 r = point - body->GetWorldCenter();
    return state->velocityBefore + b2Cross(state->angularVelocityBefore, r);
}

/// Box2D keeps the component of a body or fixture as an integer; this turns it back into the pointer it was made
/// from, which is why the cast is sound.
template <class T>
T* userObject(uintptr_t pointer) {
    return reinterpret_cast<T*>(pointer); // NOLINT(performance-no-int-to-ptr)
}

/// Writes to the collider's object or any ancestor may move it; the world hears of them before the next step.
void watchPlacement(const Collider& collider) {
    for (SceneObject* o = &collider.object(); o; o = o->parent()) o->watchTransform();
}

} // namespace

// Every layer collides with every other until told otherwise. Registering itself as the contact
// filter makes Box2D ask `ShouldCollide` about new pairs.
PhysicsWorldImpl::PhysicsWorldImpl() : world(b2Vec2(0, -PhysicsWorld::standardGravity)) {
    collisionMatrix.fill(Layers::allMask);
    world.SetContactFilter(this);
}

// Runs while the Box2D world member still exists, so no collider or rigidbody is left pointing at
// a destroyed body.
PhysicsWorldImpl::~PhysicsWorldImpl() { detachAll(); }

Collider* PhysicsWorldImpl::colliderOf(const b2Fixture* fixture) {
    return userObject<Collider>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The search starts at the collider's own object and skips disabled rigidbodies, so a collider
// under a disabled one belongs to the next enabled one above, or is static.
Rigidbody* PhysicsWorldImpl::ownerOf(const Collider& collider) {
    for (const SceneObject* o = &collider.object(); o; o = o->parent())
        for (Rigidbody* body : o->getAll<Rigidbody>())
            if (body->enabled()) return body;
    return nullptr;
}

// Maps the collider's local outline into its body's frame. The body already carries its object's
// position and rotation, so just the scale of that object and the path below it go in here. With
// an owner scaled by 2 and a child moved by (1, 0), the child's point (0.5, 0) becomes (1.5, 0),
// then (3, 0).
Affine PhysicsWorldImpl::shapeTransformOf(const Collider& collider, const Rigidbody* owner) {
    const SceneObject& self = collider.object();
    if (!owner || &owner->object() == &self) return Affine::trs({}, 0, self.lossyScale());
    Affine path = self.localMatrix();
    // Stops below the owner; each parent multiplies from the left, so the collider's own matrix
    // applies first.
    for (const SceneObject* o = self.parent(); o && o != &owner->object(); o = o->parent())
        path = o->localMatrix() * path;
    return Affine::trs({}, 0, owner->object().lossyScale()) * path;
}

bool PhysicsWorldImpl::layersCollide(int a, int b) const {
    // An index outside the matrix collides with everything.
    if (a < 0 || a >= Layers::count || b < 0 || b >= Layers::count) return true;
    return (collisionMatrix[std::size_t(a)] & Layers::bit(b)) != 0;
}

// Replaces Box2D's own category and mask test with the layer matrix; a fixture without a collider
// touches nothing.
bool PhysicsWorldImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider* ca = colliderOf(a);
    const Collider* cb = colliderOf(b);
    return ca && cb && layersCollide(ca->object().layer(), cb->object().layer());
}

void PhysicsWorldImpl::addCollider(Collider& collider) {
    auto* s = collider.state();
    if (s->registered) return;
    s->registered = true;
    s->dirty = true;
    // Remembers the registration order, which `prepare` uses to sort its rebuilds.
    s->order = ++registrations;
    colliders.push_back(&collider);
    watchPlacement(collider);
    // Built at once, so queries find the collider before the next step.
    build(collider);
}

void PhysicsWorldImpl::removeCollider(Collider& collider) {
    auto* s = collider.state();
    if (!s->registered) return;
    // Must come first, while the state still names the body and fixtures to destroy.
    unbuild(collider);
    s->registered = false;
    std::erase(colliders, &collider);
    // A collider left in the pending list could be a dangling pointer by the next step.
    if (std::exchange(s->pending, false)) std::erase(pending, &collider);
}

void PhysicsWorldImpl::markDirty(Collider& collider) {
    collider.state()->dirty = true;
    markPending(collider);
}

// The flag keeps a collider in the list at most once, however many of its ancestors were written.
void PhysicsWorldImpl::markPending(Collider& collider) {
    auto* s = collider.state();
    if (!s->registered || s->pending) return;
    s->pending = true;
    pending.push_back(&collider);
}

void PhysicsWorldImpl::noticeWrittenTransforms() {
    // A write moves the whole subtree, so colliders and bodies below the written object are marked
    // too. Marking is cheap; `prepare` decides whether anything really changed.
    for (SceneObject* written : SceneObject::takeWrittenTransforms())
        written->visit(true, [&](const SceneObject& o) {
            for (const auto& component : o.components()) {
                if (auto* collider = dynamic_cast<Collider*>(component.get()))
                    markPending(*collider);
                else if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                    body->state()->written = true;
            }
            return true;
        });
}

void PhysicsWorldImpl::addBody(Rigidbody& body) {
    // The body may exist already, made by `ensureBody` when one of its colliders was built first.
    if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end()) bodies.push_back(&body);
    ensureBody(body);
    // Colliders at or below this object may now have a nearer owner; the next `prepare` sorts that
    // out in one pass for all bodies added or removed.
    rehomeNeeded = true;
}

void PhysicsWorldImpl::removeBody(Rigidbody& body) {
    std::erase(bodies, &body);
    auto* s = body.state();
    if (!s->body) return;
    for (Collider* c : colliders)
        if (c->state()->rigidbody == &body) {
            // Destroying a body destroys its fixtures, so its colliders must drop their pointers
            // first. They stay registered but have no shape until the next `prepare` builds them
            // for another owner or as static.
            unbuild(*c);
            markPending(*c);
        }
    // Kept so that a body created later for the same component starts with this linear velocity.
    body.velocity_ = fromB2(s->body->GetLinearVelocity());
    world.DestroyBody(s->body);
    s->body = nullptr;
    rehomeNeeded = true;
}

// Returns the rigidbody's Box2D body, creating it from the object's current placement when there
// is none. Callers may use it in any order of registration.
b2Body* PhysicsWorldImpl::ensureBody(Rigidbody& rb) {
    auto* s = rb.state();
    if (s->body) return s->body;
    SceneObject& o = rb.object();
    b2BodyDef def;
    def.type = rb.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    def.position = toB2(o.position());
    // The scene works in degrees and Box2D in radians: 90 / 57.2958 gives 1.5708.
    def.angle = o.rotation() / degreesPerRadian;
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ / degreesPerRadian;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    s->body = world.CreateBody(&def);
    o.watchTransform();
    // Equal endpoints keep interpolation from sweeping in from elsewhere before the first step.
    s->currentPosition = s->previousPosition = def.position;
    s->currentAngle = s->previousAngle = def.angle;
    // Records this placement as known, so that it is not taken for a move from outside.
    s->noteWritten(o);
    s->drawnInterpolated = false;
    applyBodySettings(rb);
    return s->body;
}

void PhysicsWorldImpl::applyBodySettings(Rigidbody& rb) {
    b2Body* body = rb.state()->body;
    if (!body) return;
    const b2BodyType type = rb.type_ == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
    if (body->GetType() != type) body->SetType(type);
    body->SetFixedRotation(rb.fixedRotation_);
    body->SetGravityScale(rb.gravityScale_);
    body->SetSleepingAllowed(!rb.neverSleep_);
    if (rb.neverSleep_) body->SetAwake(true);
    body->SetLinearDamping(rb.linearDrag_);
    // Last, because changing the type or fixed rotation makes Box2D recompute the mass from the
    // fixtures.
    applyMass(rb);
}

// Gives a dynamic body the rigidbody's mass while keeping the centre and the spread its fixtures
// produce. Fixtures have density 1, so Box2D's own mass is their area: a 2 by 1 box weighs 2, and
// a wanted mass of 6 scales its inertia about the centre by 3.
void PhysicsWorldImpl::applyMass(Rigidbody& rb) {
    b2Body* body = rb.state()->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures; otherwise a second call would scale figures already scaled.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // A mass of zero or less counts as 1.
    const float mass = rb.mass_ > 0 ? rb.mass_ : 1.f;
    // Inertia about the centre scales with the mass; Box2D's figure is about the body origin.
    const float centreInertia = data.I - data.mass * b2Dot(data.center, data.center);
    const float scale = data.mass > 0 ? mass / data.mass : 1.f;
    data.mass = mass;
    // Moves the inertia back to the body origin, as Box2D expects. If the box above is centred at
    // (1, 0), 0.833 about the centre becomes 2.5, and adding 6 * 1 gives 8.5.
    data.I = centreInertia * scale + mass * b2Dot(data.center, data.center);
    body->SetMassData(&data);
}

// Creates the collider's fixtures anew, on its owner's body or on a static body of its own. Box2D
// drops the old contacts, but touching pairs are keyed by serial and compared after the step, so a
// pair that still touches then reports stay, not exit and enter.
void PhysicsWorldImpl::build(Collider& collider) {
    auto* s = collider.state();
    unbuild(collider);
    s->dirty = false;
    const SceneObject& o = collider.object();
    Rigidbody* owner = ownerOf(collider);
    if (owner) {
        s->body = ensureBody(*owner);
        s->rigidbody = owner;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        // Remembered so that `prepare` can tell a moved static collider from one that stayed put.
        s->staticPosition = o.position();
        s->staticRotation = o.rotation();
        def.position = toB2(s->staticPosition);
        def.angle = s->staticRotation / degreesPerRadian;
        s->body = world.CreateBody(&def);
        s->ownsBody = true;
        s->rigidbody = nullptr;
    }
    s->shapeTransform = shapeTransformOf(collider, owner);
    const Affine& m = s->shapeTransform;
    // A negative determinant means the transform flips the outline, as a scale of (-1, 1) does.
    const bool mirrored = m.a * m.d - m.b * m.c < 0;

    b2FixtureDef def;
    def.friction = collider.friction();
    def.restitution = 0;
    def.isSensor = collider.isTrigger();
    // Triggers weigh nothing, so they shift neither the centre of mass nor the inertia.
    def.density = collider.isTrigger() ? 0.f : 1.f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    auto add = [&](const b2Shape& shape) {
        // Box2D clones the shape in `CreateFixture`, so a local one may be passed.
        def.shape = &shape;
        s->fixtures.push_back(s->body->CreateFixture(&def));
    };

    std::vector<ColliderShape> shapes;
    collider.shapes(shapes);
    for (auto& shape : shapes) {
        std::vector<Vec2> points;
        for (Vec2 p : shape.points) points.push_back(m.apply(p));
        switch (shape.kind) {
        case ColliderShape::Kind::Circle: {
            b2CircleShape circle;
            circle.m_p = toB2(m.apply(shape.center));
            const float sx = Vec2{m.a, m.b}.length(), sy = Vec2{m.c, m.d}.length();
            // Box2D has no ellipses: radius 0.5 under scale (2, 3) becomes 1.5.
            circle.m_radius = shape.radius * std::max(sx, sy);
            if (circle.m_radius > 0) add(circle);
            break;
        }
        case ColliderShape::Kind::Polygon: {
            points = welded(points, true);
            if (points.size() < 3) break;
            // Both the convexity test and the ear clipping need counter-clockwise order; this also
            // undoes a mirror.
            if (signedArea(points) < 0) std::reverse(points.begin(), points.end());
            // A dented outline, or one with more points than a Box2D polygon may hold, is cut into
            // triangles. They are all fixtures of the one collider.
            if (points.size() <= std::size_t(b2_maxPolygonVertices) && isConvex(points)) {
                if (auto piece = convexShape(points)) add(*piece);
            } else {
                for (auto& t : triangulate(points))
                    if (auto piece = convexShape({t[0], t[1], t[2]})) add(*piece);
            }
            break;
        }
        case ColliderShape::Kind::Chain: {
            Vec2 prev = m.apply(shape.prevGhost), next = m.apply(shape.nextGhost);
            // A mirror turns the walk around; reversing it keeps the solid side solid.
            if (mirrored) {
                std::reverse(points.begin(), points.end());
                // The ghost before the first point now follows the last one.
                std::swap(prev, next);
            }
            points = welded(points, shape.loop);
            // Welding may leave too few points for a chain; the collider then gets no fixture from
            // this shape.
            if (points.size() < (shape.loop ? 3u : 2u)) break;
            std::vector<b2Vec2> vertices;
            for (Vec2 p : points) vertices.push_back(toB2(p));
            b2ChainShape chain;
            if (shape.loop)
                chain.CreateLoop(vertices.data(), int32(vertices.size()));
            else
                chain.CreateChain(vertices.data(), int32(vertices.size()), toB2(prev), toB2(next));
            add(chain);
            break;
        }
        }
    }
    // Box2D recomputes the mass as fixtures with density are added, so the wanted mass is set
    // again once they are all in.
    if (owner) applyMass(*owner);
}

// Leaves the collider registered but without body or fixtures; calling it again does nothing.
void PhysicsWorldImpl::unbuild(Collider& collider) {
    auto* s = collider.state();
    if (!s->body) return;
    if (s->ownsBody) {
        // Takes the fixtures along, so they must not be destroyed one by one as well.
        world.DestroyBody(s->body);
    } else {
        for (b2Fixture* f : s->fixtures) s->body->DestroyFixture(f);
        // The body lost part of its area, but keeps the mass its rigidbody asks for.
        if (s->rigidbody) applyMass(*s->rigidbody);
    }
    s->fixtures.clear();
    s->body = nullptr;
    s->ownsBody = false;
    s->rigidbody = nullptr;
}

void PhysicsWorldImpl::detachAll() {
    // Walks a copy, since removal erases from the list. Colliders go first, so that removing the
    // bodies finds none left to detach.
    for (Collider* c : std::vector(colliders)) removeCollider(*c);
    for (Rigidbody* b : std::vector(bodies)) removeBody(*b);
}

// Brings Box2D up to date before the solver runs. Ownership is settled first, then bodies take
// their placement and velocity, and last the colliders are rebuilt or moved.
void PhysicsWorldImpl::prepare(float dt) {
    noticeWrittenTransforms();
    if (rehomeNeeded) {
        rehomeNeeded = false;
        // Also catches colliders that lost their body when its rigidbody was removed.
        for (Collider* c : colliders)
            if (c->state()->rigidbody != ownerOf(*c) || !c->state()->body) markDirty(*c);
    }
    for (Rigidbody* rb : bodies) {
        auto* s = rb->state();
        b2Body* body = ensureBody(*rb);
        const SceneObject& o = rb->object();
        // The mark is also set by the world's own writes in `finish`; comparing with the noted
        // placement keeps those from coming back as teleports.
        if (std::exchange(s->written, false) && s->differsFromWritten(o)) {
            body->SetTransform(toB2(o.position()), o.rotation() / degreesPerRadian);
            // A teleport is not interpolated, so both ends become the new place.
            s->previousPosition = s->currentPosition = body->GetPosition();
            s->previousAngle = s->currentAngle = body->GetAngle();
            s->noteWritten(o);
        }
        // Reaches the target through velocity, so that the body pushes what it meets. Moving 0.1
        // with a step of 0.02 needs a speed of 5. `finish` restores the velocity it had before.
        if (s->moveTarget) {
            s->velocityBeforeMove = body->GetLinearVelocity();
            body->SetLinearVelocity((1.f / dt) * (toB2(*s->moveTarget) - body->GetPosition()));
            s->moveTarget.reset();
        }
        // Saved after the move velocity is set, so contacts report the speed the body really had
        // going into the solver.
        s->velocityBefore = body->GetLinearVelocity();
        s->angularVelocityBefore = body->GetAngularVelocity();
    }
    // Only these can differ from what was built; they are built in the order they registered.
    auto due = std::exchange(pending, {});
    // The list is in the order of the writes; sorting makes the order of building independent of
    // that.
    std::sort(due.begin(), due.end(), [](Collider* a, Collider* b) { return a->state()->order < b->state()->order; });
    for (Collider* c : due) c->state()->pending = false;
    for (Collider* c : due) {
        auto* s = c->state();
        if (!s->registered) continue;
        // Repeated because the object may have new ancestors since the last time.
        watchPlacement(*c);
        // A collider that merely moved along with its rigidbody has the same transform relative to
        // it, and is left alone.
        if (s->dirty || !s->body || !sameAffine(s->shapeTransform, shapeTransformOf(*c, s->rigidbody))) {
            build(*c);
            continue;
        }
        if (s->ownsBody) {
            const Vec2 p = c->object().position();
            const float r = c->object().rotation();
            // Moving the static body keeps its fixtures, which is cheaper than a rebuild.
            if (p != s->staticPosition || r != s->staticRotation) {
                s->staticPosition = p;
                s->staticRotation = r;
                s->body->SetTransform(toB2(p), r / degreesPerRadian);
            }
        }
    }
}

// Takes the solver's results back into the scene. The old current placement becomes the previous
// one, which gives `syncForDraw` its two ends.
void PhysicsWorldImpl::finish() {
    for (Rigidbody* rb : bodies) {
        auto* s = rb->state();
        b2Body* body = s->body;
        if (!body) continue;
        if (s->velocityBeforeMove) {
            // The velocity that carried the body to its target must not last beyond this step.
            body->SetLinearVelocity(*s->velocityBeforeMove);
            s->velocityBeforeMove.reset();
        }
        s->previousPosition = s->currentPosition;
        s->previousAngle = s->currentAngle;
        s->currentPosition = body->GetPosition();
        s->currentAngle = body->GetAngle();
        SceneObject& o = rb->object();
        o.setPosition(fromB2(s->currentPosition));
        o.setRotation(s->currentAngle * degreesPerRadian);
        // Marks the placement as the world's own, so the next `prepare` does not teleport the body
        // to it.
        s->noteWritten(o);
        s->drawnInterpolated = false;
    }
}

// Collects what touches now, one entry for each pair of colliders and kind of touch. The lower
// serial is stored as a, whichever way round Box2D has them, so that entries from different steps
// can be compared by key.
std::map<PhysicsWorldImpl::PairKey, PhysicsWorldImpl::Pair> PhysicsWorldImpl::currentPairs() const {
    std::map<PairKey, Pair> pairs;
    auto keyOf = [](Collider* a, Collider* b, bool trigger) {
        // The kind is part of the key: a collider that turns into a trigger while touching ends a
        // collision and enters a trigger.
        return PairKey{std::min(a->serial(), b->serial()), std::max(a->serial(), b->serial()), trigger};
    };
    for (const b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        const b2Fixture* fa = contact->GetFixtureA();
        const b2Fixture* fb = contact->GetFixtureB();
        Collider* a = colliderOf(fa);
        Collider* b = colliderOf(fb);
        if (!a || !b) continue;
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        const PairKey key = keyOf(a, b, trigger);
        // Colliders made of several pieces may have several contacts; the first touching one found
        // supplies the points, normal and velocity.
        if (pairs.count(key)) continue;
        Pair pair{Ref<Collider>(a), Ref<Collider>(b), trigger, {}, {}, {}};
        if (!trigger) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            const int count = contact->GetManifold()->pointCount;
            b2Vec2 at = count > 0 ? manifold.points[0] : fa->GetBody()->GetPosition();
            for (int i = 0; i < count; ++i) pair.points.push_back(fromB2(manifold.points[i]));
            // With two points, the velocity is taken midway between them.
            if (count == 2) at = 0.5f * (manifold.points[0] + manifold.points[1]);
            const b2Body* ba = fa->GetBody();
            const b2Body* bb = fb->GetBody();
            const auto* ra = userObject<const Rigidbody>(const_cast<b2Body*>(ba)->GetUserData().pointer);
            const auto* rbb = userObject<const Rigidbody>(const_cast<b2Body*>(bb)->GetUserData().pointer);
            const b2Vec2 va = pointVelocity(ba, ra ? ra->state() : nullptr, at);
            const b2Vec2 vb = pointVelocity(bb, rbb ? rbb->state() : nullptr, at);
            pair.normal = fromB2(manifold.normal);
            pair.relativeVelocity = fromB2(vb - va);
            if (a->serial() > b->serial()) {
                std::swap(pair.a, pair.b);
                // Both are directed from a to b, so swapping the sides flips their signs.
                pair.normal = -pair.normal;
                pair.relativeVelocity = -pair.relativeVelocity;
            }
        } else if (a->serial() > b->serial()) {
            std::swap(pair.a, pair.b);
        }
        pairs.emplace(key, std::move(pair));
    }

    // Box2D makes no contacts between a kinematic body and static or kinematic ones; test their triggers here.
    struct Query : b2QueryCallback {
        const PhysicsWorldImpl* impl;
        const b2Fixture* self;
        int child;
        std::map<PairKey, Pair>* pairs;
        decltype(keyOf)* key;
        bool ReportFixture(b2Fixture* other) override {
            // Contacts with dynamic bodies are already in Box2D's list. Returning true continues
            // the query.
            if (other->GetBody() == self->GetBody() || other->GetBody()->GetType() == b2_dynamicBody) return true;
            if (!self->IsSensor() && !other->IsSensor()) return true;
            Collider* a = colliderOf(self);
            Collider* b = colliderOf(other);
            // The contact filter is not consulted for a plain query, so the layers are checked
            // here.
            if (!a || !b || !impl->layersCollide(a->object().layer(), b->object().layer())) return true;
            const PairKey k = (*key)(a, b, true);
            // Two kinematic bodies find each other from both sides, and a shape may have several
            // children; one entry is enough.
            if (pairs->count(k)) return true;
            const b2Transform& xa = self->GetBody()->GetTransform();
            const b2Transform& xb = other->GetBody()->GetTransform();
            for (int i = 0; i < other->GetShape()->GetChildCount(); ++i)
                if (b2TestOverlap(self->GetShape(), child, other->GetShape(), i, xa, xb)) {
                    Pair pair{Ref<Collider>(a), Ref<Collider>(b), true, {}, {}, {}};
                    if (a->serial() > b->serial()) std::swap(pair.a, pair.b);
                    pairs->emplace(k, std::move(pair));
                    break;
                }
            return true;
        }
    };
    for (Rigidbody* rb : bodies) {
        const b2Body* body = rb->state()->body;
        if (!body || body->GetType() != b2_kinematicBody) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                Query query;
                query.impl = this;
                query.self = f;
                query.child = child;
                query.pairs = &pairs;
                query.key = &keyOf;
                world.QueryAABB(&query, box);
            }
        }
    }
    return pairs;
}

namespace {

enum class Phase { Enter, Stay, Exit };

/// The objects that hear of a collider's contacts: its own and, when the body sits higher up, the body's.
std::vector<Ref<Component>> listenersOf(const Collider& collider) {
    // Gathered as references before any hook runs, because a hook may destroy components or change
    // the list being walked.
    std::vector<Ref<Component>> listeners;
    auto addAll = [&](const SceneObject& o) {
        for (auto& c : o.components()) listeners.emplace_back(c.get());
    };
    addAll(collider.object());
    if (const Rigidbody* body = collider.attachedRigidbody(); body && &body->object() != &collider.object())
        addAll(body->object());
    return listeners;
}

// Calls one side's hooks for a pair, with the contact turned to that side's point of view.
void tell(Collider& self, Collider& other, const PhysicsWorldImpl::Pair& pair, bool selfIsA, Phase phase) {
    Ref<Collider> selfRef(self), otherRef(other);
    Collision collision;
    if (!pair.trigger) {
        collision.collider = selfRef;
        collision.other = otherRef;
        collision.otherRigidbody = Ref<Rigidbody>(other.attachedRigidbody());
        if (phase != Phase::Exit) {
            // The pair's normal points from a to b; this side's points from the other towards itself.
            collision.normal = selfIsA ? -pair.normal : pair.normal;
            collision.relativeVelocity = selfIsA ? pair.relativeVelocity : -pair.relativeVelocity;
            collision.points = pair.points;
            // Above 0.5 the normal is within 60 degrees of straight up. Falling at 3 onto still
            // ground gives a relative velocity of 0 - (-3), so a landing speed of 3.
            if (collision.normal.y > 0.5f) collision.landingSpeed = std::max(0.f, collision.relativeVelocity.y);
        }
    }
    static constexpr const char* triggerHooks[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit"};
    static constexpr const char* collisionHooks[] = {"onCollisionEnter", "onCollisionStay", "onCollisionExit"};
    for (auto& ref : listenersOf(self)) {
        Component* c = ref.get();
        // Checked before each call, since an earlier hook may have destroyed or disabled the
        // listener or either collider.
        if (!c || !c->isActiveAndEnabled() || !selfRef || !otherRef) continue;
        try {
            if (pair.trigger) {
                switch (phase) {
                case Phase::Enter: c->onTriggerEnter(other); break;
                case Phase::Stay: c->onTriggerStay(other); break;
                case Phase::Exit: c->onTriggerExit(other); break;
                }
            } else {
                switch (phase) {
                case Phase::Enter: c->onCollisionEnter(collision); break;
                case Phase::Stay: c->onCollisionStay(collision); break;
                case Phase::Exit: c->onCollisionExit(collision); break;
                }
            }
        } catch (...) {
            Engine::reportHookError((pair.trigger ? triggerHooks : collisionHooks)[int(phase)], c,
                                    std::current_exception());
        }
    }
}

void tellBoth(const PhysicsWorldImpl::Pair& pair, Phase phase) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    // A pair with a destroyed collider is dropped, so the other side gets no exit for it.
    if (!a || !b) return;
    tell(*a, *b, pair, true, phase);
    // The first side's hooks may have destroyed either collider, so both are looked up again.
    a = pair.a.get();
    b = pair.b.get();
    if (a && b) tell(*b, *a, pair, false, phase);
}

} // namespace

// Compares two steps by key: pairs gone now exit, pairs in both stay and new ones enter, in that
// order, so what a collider left is reported before what it has reached.
void PhysicsWorldImpl::deliver(const std::map<PairKey, Pair>& previous) {
    // Callbacks may change the world and step queries; they run over a copy.
    const auto now = touching;
    for (auto& [key, pair] : previous)
        if (!now.count(key)) tellBoth(pair, Phase::Exit);
    for (auto& [key, pair] : now)
        if (previous.count(key)) tellBoth(pair, Phase::Stay);
    for (auto& [key, pair] : now)
        if (!previous.count(key)) tellBoth(pair, Phase::Enter);
}

void PhysicsWorldImpl::step(float dt) {
    prepare(dt);
    // Box2D pairs up moved proxies only after solving; a body that changed type or teleported would miss this
    // step's contacts, and its sensors would report a false exit and enter.
    const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
    world.Step(dt, velocityIterations, positionIterations);
    // Comes before the hooks, so that they see objects where this step put them.
    finish();
    // The new pairs are stored before any hook runs, so a step made from within a hook compares
    // with these.
    const auto previous = std::exchange(touching, currentPairs());
    deliver(previous);
}

// Places interpolated bodies between the last two steps for drawing: from x = 2 to x = 3 at alpha
// 0.25 gives 2.25. It works once until `restoreAfterDraw`, so a call before drawing and the draw
// hook itself do not apply it twice.
void PhysicsWorldImpl::syncForDraw(float alpha) {
    if (drawnThisFrame) return;
    drawnThisFrame = true;
    alpha = std::clamp(alpha, 0.f, 1.f);
    for (Rigidbody* rb : bodies) {
        auto* s = rb->state();
        // At alpha 1 the objects already stand at the current placement.
        if (!rb->interpolate() || !s->body || alpha >= 1) continue;
        SceneObject& o = rb->object();
        // An object moved by other code since the step keeps that place; the next step takes it
        // up.
        if (s->differsFromWritten(o)) continue;
        const b2Vec2 p = (1 - alpha) * s->previousPosition + alpha * s->currentPosition;
        const float angle = lerp(s->previousAngle, s->currentAngle, alpha);
        o.setPosition(fromB2(p));
        o.setRotation(angle * degreesPerRadian);
        // Without this note the interpolated place would look like a move from outside.
        s->noteWritten(o);
        s->drawnInterpolated = true;
    }
}

// Undoes `syncForDraw`, so game code and the next step see the simulated placement. An object
// moved since the draw placement was written is left where it is.
void PhysicsWorldImpl::restoreAfterDraw() {
    drawnThisFrame = false;
    for (Rigidbody* rb : bodies) {
        auto* s = rb->state();
        if (!s->drawnInterpolated) continue;
        s->drawnInterpolated = false;
        SceneObject& o = rb->object();
        if (s->differsFromWritten(o)) continue;
        o.setPosition(fromB2(s->currentPosition));
        o.setRotation(s->currentAngle * degreesPerRadian);
        s->noteWritten(o);
    }
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<PhysicsWorldImpl>()) {
    if (currentWorld) logWarning("a second physics world replaces the first as the current one");
    currentWorld = this;
    engine_.addModule(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // Leaves the engine first, so no step or draw reaches a world being taken apart.
    engine_.removeModule(*this);
    impl_->detachAll();
    // A newer world that has taken over as the current one stays so.
    if (currentWorld == this) currentWorld = nullptr;
}

PhysicsWorld* PhysicsWorld::current() { return currentWorld; }

Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 gravity) { impl_->world.SetGravity(toB2(gravity)); }

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= Layers::count || b < 0 || b >= Layers::count) return;
    auto set = [&](int x, int y) {
        auto& row = impl_->collisionMatrix[std::size_t(x)];
        // Both rows change, which keeps the matrix symmetric: parting layers 2 and 3 clears bit 3
        // in row 2 and bit 2 in row 3.
        row = collide ? row | Layers::bit(y) : row & ~Layers::bit(y);
    };
    set(a, b);
    set(b, a);
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->layersCollide(a, b); }

void PhysicsWorld::onPhysicsStep(float step) { impl_->step(step); }
void PhysicsWorld::syncForDraw(float alpha) { impl_->syncForDraw(alpha); }
void PhysicsWorld::onDraw(float alpha) { impl_->syncForDraw(alpha); }
void PhysicsWorld::onEndOfFrame() { impl_->restoreAfterDraw(); }

namespace {

// A layer outside 0..31 has no bit, so no mask matches it.
bool onLayers(const b2Fixture* fixture, std::uint32_t mask) {
    const Collider* c = PhysicsWorldImpl::colliderOf(fixture);
    return c && (Layers::bit(c->object().layer()) & mask) != 0;
}

const b2Fixture* fixtureAt(const b2World& world, Vec2 point, std::uint32_t mask) {
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask;
        const b2Fixture* found = nullptr;
        std::uint64_t serial = 0;
        bool ReportFixture(b2Fixture* f) override {
            if (!onLayers(f, mask) || !f->TestPoint(point)) return true;
            // The earliest collider wins, so that the answer does not depend on the tree's order.
            const auto s = PhysicsWorldImpl::colliderOf(f)->serial();
            if (!found || s < serial) {
                found = f;
                serial = s;
            }
            return true;
        }
    } query;
    query.point = toB2(point);
    query.mask = mask;
    // The small box just finds candidates in the tree; `TestPoint` decides.
    const b2Vec2 e(1e-4f, 1e-4f);
    world.QueryAABB(&query, b2AABB{query.point - e, query.point + e});
    return query.found;
}

} // namespace

Collider* PhysicsWorld::overlapPoint(Vec2 point, std::uint32_t layerMask) const {
    const b2Fixture* f = fixtureAt(impl_->world, point, layerMask);
    return f ? PhysicsWorldImpl::colliderOf(f) : nullptr;
}

std::optional<LineCastHit> PhysicsWorld::lineCast(Vec2 from, Vec2 to, std::uint32_t layerMask) const {
    const Vec2 d = to - from;
    // Box2D's ray cast passes over polygons and circles that hold the start, so they are looked
    // for first.
    if (const b2Fixture* inside = fixtureAt(impl_->world, from, layerMask)) {
        const float length = d.length();
        return LineCastHit{Ref<Collider>(PhysicsWorldImpl::colliderOf(inside)), from, length > 0 ? -d / length : Vec2{},
                           0};
    }
    // A cast without length has no direction, and nothing holds its start.
    if (d.dot(d) <= 0) return std::nullopt;
    struct Cast : b2RayCastCallback {
        std::uint32_t mask;
        std::optional<LineCastHit> hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            // -1 tells Box2D to ignore this fixture and go on.
            if (!onLayers(f, mask)) return -1;
            if (!hit || fraction < hit->fraction)
                hit = LineCastHit{Ref<Collider>(PhysicsWorldImpl::colliderOf(f)), fromB2(point), fromB2(normal),
                                  fraction};
            // Shortens the ray to this hit, so that farther fixtures drop out; Box2D does not
            // report them nearest first.
            return fraction;
        }
    } cast;
    cast.mask = layerMask;
    impl_->world.RayCast(&cast, toB2(from), toB2(to));
    return cast.hit;
}

} // namespace platform
