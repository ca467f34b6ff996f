/*
 * Turns each UI root's object tree into a flat list of widgets with pixel boxes, clips and layers,
 * and draws that list from back to front. Screen size, raise order and the warm-up queue sit in
 * one registry shared by the roots. A draw first adopts a changed output size and re-anchors, then
 * collects, sorts and draws the widgets, and last spends a small time budget on queued hidden
 * ones. The registry holds objects through Refs, so entries whose object has died are noticed and
 * dropped when next met.
 */
#include "platform/ui/UIRoot.h"

#include "platform/graphics/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/Widget.h"

#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <deque>
#include <unordered_map>

namespace platform {

MULVER_REGISTER_COMPONENT(UIRoot)

namespace {

struct Raised {
    Ref<SceneObject> object;
    std::uint64_t sequence = 0;
    bool onTop = false;
};

struct Warming {
    Ref<UIRoot> root;
    Ref<Widget> widget;
};

struct RootRegistry {
    std::vector<Ref<UIRoot>> roots;
    std::deque<Warming> warming;
    /// By object; an entry whose object died is stale, whatever now lives at its address.
    std::unordered_map<const SceneObject*, Raised> raised;
    // Raises are numbered from 1, which leaves 0 to mean never raised.
    std::uint64_t lastRaise = 0;
    int screenWidth = 1024;
    int screenHeight = 768;
};

RootRegistry& registry() {
    static RootRegistry shared;
    return shared;
}

/// A frame's share of warming up hidden widgets, in processor seconds of the drawing thread.
constexpr double warmUpBudget = 0.002;

// Processor time of the calling thread stands still while that thread waits, so pauses don't use
// up the warm-up budget.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The casts also accept classes derived from sprites and labels; other widgets are passed over.
// Nothing looks for duplicates, so queueing a subtree twice queues its widgets twice.
void queueWarming(UIRoot& root, const SceneObject& subtree) {
    for (Widget* widget : subtree.getAllInChildren<Widget>(true))
        if (dynamic_cast<UISprite*>(widget) || dynamic_cast<Label*>(widget))
            registry().warming.push_back({Ref<UIRoot>(&root), Ref<Widget>(widget)});
}

// Disjoint boxes give an empty rectangle rather than nullopt, which would mean unclipped: x ranges
// 0 to 100 and 150 to 200 give x 150 with width 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Raised* raisedEntry(const SceneObject& object) {
    auto& raised = registry().raised;
    auto it = raised.find(&object);
    if (it == raised.end()) return nullptr;
    // The Ref no longer yields an object that has died, so a new object at the same address
    // doesn't inherit the old one's layer.
    if (it->second.object.get() != &object) {
        raised.erase(it);
        return nullptr;
    }
    return &it->second;
}

Raised& raisedEntryFor(SceneObject& object) {
    if (Raised* entry = raisedEntry(object)) return *entry;
    auto& raised = registry().raised;
    // Dead entries are purged before the insertion: the new entry's Ref is empty until it is
    // assigned below, and a later purge would remove it too.
    std::erase_if(raised, [](const auto& entry) { return !entry.second.object; });
    Raised& entry = raised[&object];
    entry.object = Ref<SceneObject>(&object);
    return entry;
}

/// Kept-on-top objects above the rest, then the later raise above the earlier.
std::uint64_t layerOf(const Raised& entry) {
    // The top bit outweighs any realistic raise count: an object kept on top with sequence 2 still
    // sorts above a plain one with sequence 9. Sequence 0 without the bit gives layer 0, the same
    // as no entry.
    constexpr std::uint64_t onTopBit = std::uint64_t(1) << 63;
    return entry.sequence | (entry.onTop ? onTopBit : 0);
}

void placeBelow(const UIRoot& root, const SceneObject& object, std::optional<Rect> clip, std::uint64_t layer,
                std::vector<PlacedWidget>& out) {
    if (!object.isAlive() || !object.activeInHierarchy()) return;
    // Only a subtree still on layer 0 looks for an entry, so the outermost raised object decides
    // and raises further down have no effect on the layer. The root's own object is left out.
    if (layer == 0 && &object != &root.object())
        if (const Raised* entry = raisedEntry(object)) layer = layerOf(*entry);
    // A clipping widget narrows the clip for the children only; it is itself listed with the clip
    // it inherited. Several clipping widgets on one object intersect. A disabled widget is skipped
    // and doesn't clip, but its object's children are still visited.
    std::optional<Rect> childClip = clip;
    for (Widget* widget : object.getAll<Widget>()) {
        if (!widget->enabled()) continue;
        Rect pixels = root.worldRectToPixels(widget->worldRect());
        out.push_back({widget, pixels, clip, layer});
        if (widget->clipsChildren) childClip = intersect(childClip, pixels);
    }
    // A child that carries its own root is left to that root; otherwise its widgets would be
    // listed twice.
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (!object.child(i).get<UIRoot>()) placeBelow(root, object.child(i), childClip, layer, out);
}

// An object's widgets are placed before its children because the children's anchors read the
// parent's box, which must already have its new size. Inactive objects are included, so they are
// in place when shown.
void anchorBelow(SceneObject& object) {
    if (!object.isAlive()) return;
    for (Widget* widget : object.getAll<Widget>())
        if (widget->hasAnchors()) widget->updateAnchors();
    for (std::size_t i = 0; i < object.childCount(); ++i) anchorBelow(object.child(i));
}

} // namespace

void UIRoot::describe(Describe<UIRoot>& d) {
    d.field("manualHeight", &UIRoot::manualHeight).field("minimumWidth", &UIRoot::minimumWidth);
}

UIRoot::UIRoot() {
    sortingLayer = SortingLayer::ui();
    registry().roots.emplace_back(this);
}

std::vector<UIRoot*> UIRoot::all() {
    auto& roots = registry().roots;
    // Erasing keeps the remaining roots in creation order, which `last` relies on.
    std::erase_if(roots, [](const Ref<UIRoot>& r) { return !r; });
    std::vector<UIRoot*> live;
    for (auto& r : roots) live.push_back(r.get());
    return live;
}

UIRoot* UIRoot::last() {
    auto live = all();
    return live.empty() ? nullptr : live.back();
}

UIRoot* UIRoot::of(const SceneObject& object) { return object.getInParent<UIRoot>(); }

std::vector<UIRoot*> UIRoot::inDrawOrder() {
    std::vector<UIRoot*> roots;
    if (!Engine::exists()) return roots;
    Engine& engine = Engine::current();
    // Every frame asks (the pointer's hover test): the registry answers without a walk over the whole scene,
    // and each root's place in that walk (scene, then sibling indexes down to it, then component) keeps the
    // order the walk gave among roots of one layer and order.
    auto sceneIndex = [&engine](const Scene& scene) {
        // The kept scene sorts first as 0, listed scenes follow from 1, and a scene found in
        // neither place comes after them all.
        if (&scene == &engine.keptScene()) return std::size_t(0);
        const auto& scenes = engine.scenes();
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == &scene) return i + 1;
        return scenes.size() + 1;
    };
    std::vector<std::pair<UIRoot*, std::vector<std::size_t>>> placed;
    for (UIRoot* r : all()) {
        const SceneObject& object = r->object();
        if (!r->enabled() || !object.isAlive() || !object.activeInHierarchy()) continue;
        std::vector<std::size_t> path;
        const auto components = object.components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i].get() == r) path.push_back(i);
        const SceneObject* top = &object;
        // The path is gathered from the component upwards and reversed afterwards, so that
        // comparison starts at the scene and works down.
        for (const SceneObject* o = &object; o; o = o->parent()) {
            path.push_back(o->siblingIndex());
            top = o;
        }
        path.push_back(sceneIndex(top->scene()));
        std::reverse(path.begin(), path.end());
        placed.emplace_back(r, std::move(path));
    }
    // Layer and order in layer decide first; the path only breaks ties. With equal layers, path
    // {1, 2, 0} is drawn before {1, 3, 0}.
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        const auto ka = std::pair(a.first->sortingLayer, a.first->orderInLayer);
        const auto kb = std::pair(b.first->sortingLayer, b.first->orderInLayer);
        if (ka != kb) return ka < kb;
        return a.second < b.second;
    });
    for (auto& [root, path] : placed) roots.push_back(root);
    return roots;
}

void UIRoot::setScreenSize(int width, int height) {
    auto& r = registry();
    // At least one pixel each way keeps the divisions by width and height in the layout methods
    // defined.
    r.screenWidth = std::max(1, width);
    r.screenHeight = std::max(1, height);
    for (UIRoot* root : all()) root->updateAnchors();
}

Vec2 UIRoot::screenSize() { return {float(registry().screenWidth), float(registry().screenHeight)}; }

float UIRoot::activeHeight() const {
    Vec2 screen = screenSize();
    // A 1920 by 1080 window needs only 576 units for the minimum width, so the height stays 768.
    // An 800 by 1000 window needs 1024 * 1000 / 800 = 1280, which makes the width exactly 1024.
    return std::max(manualHeight, minimumWidth * screen.y / screen.x);
}

float UIRoot::activeWidth() const { return activeHeight() * screenSize().x / screenSize().y; }

float UIRoot::pixelsPerUnit() const { return screenSize().y / activeHeight(); }

Rect UIRoot::rect() const {
    float w = activeWidth(), h = activeHeight();
    return {-w / 2, -h / 2, w, h};
}

Vec2 UIRoot::worldToPixel(Vec2 world) const {
    Vec2 local = object().inverseTransformPoint(world);
    Vec2 screen = screenSize();
    float ppu = pixelsPerUnit();
    // Units have y up from the centre and pixels y down from the top left: on a 1024 by 768 screen
    // at one pixel per unit, local (100, 50) becomes (612, 334). `pixelToWorld` is the inverse, so
    // the two must change together.
    return {screen.x / 2 + local.x * ppu, screen.y / 2 - local.y * ppu};
}

Vec2 UIRoot::pixelToWorld(Vec2 pixel) const {
    Vec2 screen = screenSize();
    float ppu = pixelsPerUnit();
    return object().transformPoint({(pixel.x - screen.x / 2) / ppu, (screen.y / 2 - pixel.y) / ppu});
}

Rect UIRoot::worldRectToPixels(const Rect& world) const {
    return Rect::around({worldToPixel({world.x, world.y}), worldToPixel({world.xMax(), world.yMax()})});
}

void UIRoot::updateAnchors() { anchorBelow(object()); }

void UIRoot::raise(SceneObject& object) { raisedEntryFor(object).sequence = ++registry().lastRaise; }

// The raise sequence is left alone, so an object taken off the top returns to its earlier place
// among the raised ones.
void UIRoot::keepOnTop(SceneObject& object, bool onTop) { raisedEntryFor(object).onTop = onTop; }

std::vector<PlacedWidget> UIRoot::placedWidgets() const {
    std::vector<PlacedWidget> placed;
    placeBelow(*this, object(), std::nullopt, 0, placed);
    // The sort must be stable: widgets of equal layer and depth keep the hierarchy order in which
    // they were collected.
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedWidget& a, const PlacedWidget& b) {
        return std::pair(a.layer, a.widget->depth) < std::pair(b.layer, b.widget->depth);
    });
    return placed;
}

void UIRoot::draw(DrawContext& context) {
    if (context.camera().projection != CameraProjection::Pixels) return;
    Vec2 output = Camera::outputSize();
    // This has to come before the widgets are collected, since re-anchoring moves and resizes
    // them. An output without area leaves the last screen size in force.
    if (output.x > 0 && output.y > 0 && output != screenSize()) setScreenSize(int(output.x), int(output.y));
    UIDrawContext ui(context, *this);
    DrawList& list = context.list();
    drawn_ = 0;
    for (const PlacedWidget& p : placedWidgets()) {
        if (p.isClippedAway() || p.widget->drawColor().a <= 0) continue;
        if (p.pixelClip) {
            const Rect& c = *p.pixelClip;
            // The clip is rounded outwards to whole pixels so that partly covered edge pixels
            // survive: x from 10.4 to 20.2 becomes 10 with width 11.
            int x0 = int(std::floor(c.x)), y0 = int(std::floor(c.y));
            list.pushClip({x0, y0, int(std::ceil(c.xMax())) - x0, int(std::ceil(c.yMax())) - y0});
        }
        p.widget->draw(ui);
        ++drawn_;
        if (p.pixelClip) list.popClip();
    }
    warmQueued(context);
}

void UIRoot::warmUp(SceneObject& subtree) {
    if (UIRoot* root = of(subtree)) queueWarming(*root, subtree);
}

std::size_t UIRoot::widgetsToWarm() { return registry().warming.size(); }

void UIRoot::warmQueued(DrawContext& context) {
    auto& queue = registry().warming;
    if (queue.empty()) return;
    // Warming draws go into this local list, which is dropped on return, so they never join the
    // frame's own list.
    DrawList unseen;
    DrawContext graphics(unseen, context.camera());
    UIDrawContext ui(graphics, *this);
    const double started = threadCpuSeconds();
    std::deque<Warming> otherRoots;
    // The budget is checked between widgets, so a single slow one can overrun it; the rest wait
    // for a later draw.
    while (!queue.empty() && threadCpuSeconds() - started < warmUpBudget) {
        const Warming next = queue.front();
        queue.pop_front();
        UIRoot* root = next.root.get();
        Widget* widget = next.widget.get();
        // Entries whose root or widget has died are simply dropped.
        if (!root || !widget) continue;
        if (root != this) {
            otherRoots.push_back(next);
            continue;
        }
        // A shown widget has drawn itself.
        if (!widget->object().activeInHierarchy()) widget->draw(ui);
    }
    // Entries of other roots go back to the front in their old order, to be drawn with their own
    // root's context.
    queue.insert(queue.begin(), otherRoots.begin(), otherRoots.end());
}

} // namespace platform
