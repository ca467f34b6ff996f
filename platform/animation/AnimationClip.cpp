/*
 * Reads clips from their one-line text form, samples their curves and applies them to an object
 * tree. AnimationClip::parse splits the text into head, curves and events and sorts keys and
 * events by time, which sample relies on for its binary search. ClipBinding then poses the targets
 * and calls event handlers for a player that keeps the clock. Malformed text raises ContentError,
 * which the field parser turns into a reader failure.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/core/Log.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {

namespace {

// Splits on runs of whitespace and never yields an empty word. The results are views into text, so
// they are valid only as long as its characters are.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

float number(std::string_view text, std::string_view context) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number: "0.5s" stops at the "s" and is refused, as is an empty
    // word.
    if (error != std::errc() || end != text.data() + text.size())
        throw ContentError("bad number \"" + std::string(text) + "\" in clip " + std::string(context));
    return value;
}

AnimatedProperty propertyNamed(std::string_view name, std::string_view context) {
    static constexpr std::pair<std::string_view, AnimatedProperty> table[] = {
        {"position", AnimatedProperty::Position}, {"scale", AnimatedProperty::Scale},
        {"rotation", AnimatedProperty::Rotation}, {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
        {"active", AnimatedProperty::Active}};
    for (auto [n, p] : table)
        if (n == name) return p;
    throw ContentError("unknown animated property \"" + std::string(name) + "\" in clip " + std::string(context));
}

// Gives how many comma-separated numbers a key needs. Sprite has 0 because its value is a name and
// never reaches the count check.
int components(AnimatedProperty p) {
    switch (p) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale: return 2;
    case AnimatedProperty::Color: return 4;
    case AnimatedProperty::Sprite: return 0;
    default: return 1;
    }
}

// An exact child path wins over a descendant of that name deeper in the tree. The result may be
// null, which apply skips.
SceneObject* target(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    if (SceneObject* child = root.findChild(path)) return child;
    return root.findDescendant(path);
}

} // namespace

Keyframe AnimationCurve::sample(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    // After the two clamps, time lies strictly between the first and last key, so the search below
    // always finds a next key that has one before it.
    if (time >= keys.back().time) return keys.back();
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const bool held = stepped || property == AnimatedProperty::Sprite || property == AnimatedProperty::Active;
    // A held curve keeps the earlier key until the next one is reached. The time comparison also
    // keeps the division below from having a zero divisor.
    if (held || b.time <= a.time) return a;
    // With rotation keys 0=0 and 0.6=-360, time 0.15 gives t = 0.25 and a rotation of -90.
    const float t = (time - a.time) / (b.time - a.time);
    Keyframe out = a;
    out.time = time;
    for (int i = 0; i < 4; ++i) out.value[i] = lerp(a.value[i], b.value[i], t);
    return out;
}

AnimationClip AnimationClip::parse(std::string_view text) {
    AnimationClip clip;
    const auto parts = fields::split(text, '|');
    if (parts.empty()) throw ContentError("empty clip");
    const auto head = words(parts[0]);
    if (head.empty() || head.size() > 3) throw ContentError("a clip starts with \"name length [loop|once]\"");
    clip.name = std::string(head[0]);
    // A head with only a name keeps the defaults: one second long, played once.
    if (head.size() > 1) clip.length = number(head[1], clip.name);
    if (head.size() > 2) {
        if (head[2] != "loop" && head[2] != "once")
            throw ContentError("clip " + clip.name + ": \"" + std::string(head[2]) + "\" is not loop or once");
        clip.loop = head[2] == "loop";
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const auto tokens = words(parts[i]);
        // A blank part, as between two adjacent bars, is ignored.
        if (tokens.empty()) continue;
        if (tokens[0].front() == '@') {
            if (tokens.size() != 2) throw ContentError("clip " + clip.name + ": an event is \"@time handler\"");
            clip.events.push_back({number(tokens[0].substr(1), clip.name), std::string(tokens[1])});
            continue;
        }
        // Splits at the last colon, so ":sprite" has an empty path and targets the root object
        // itself.
        const auto colon = tokens[0].rfind(':');
        if (colon == std::string_view::npos)
            throw ContentError("clip " + clip.name + ": \"" + std::string(tokens[0]) + "\" is not path:property");
        AnimationCurve curve;
        curve.path = std::string(tokens[0].substr(0, colon));
        curve.property = propertyNamed(tokens[0].substr(colon + 1), clip.name);
        for (std::size_t k = 1; k < tokens.size(); ++k) {
            // May stand anywhere among the keys and holds the whole curve, including keys written
            // before it.
            if (tokens[k] == "step") {
                curve.stepped = true;
                continue;
            }
            const auto eq = tokens[k].find('=');
            if (eq == std::string_view::npos)
                throw ContentError("clip " + clip.name + ": key \"" + std::string(tokens[k]) + "\" is not time=value");
            Keyframe key;
            key.time = number(tokens[k].substr(0, eq), clip.name);
            const auto value = tokens[k].substr(eq + 1);
            if (curve.property == AnimatedProperty::Sprite) {
                key.sprite = std::string(value);
            } else {
                const auto items = fields::split(value, ',');
                // An exact count also keeps the writes below inside the key's four values.
                if (int(items.size()) != components(curve.property))
                    throw ContentError("clip " + clip.name + ": key \"" + std::string(tokens[k]) +
                                       "\" has the wrong number of values");
                for (std::size_t c = 0; c < items.size(); ++c) key.value[c] = number(items[c], clip.name);
            }
            curve.keys.push_back(std::move(key));
        }
        // Keys may be written in any order. Those with equal times keep their written order, so
        // from that time on the last one written applies.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        clip.curves.push_back(std::move(curve));
    }
    // Events passed in the same step fire in time order, and in written order when their times are
    // equal.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

void FieldTraits<AnimationClip>::parse(AnimationClip& value, std::string_view text, FieldReader& reader, Component&) {
    try {
        // The assignment happens only after a complete parse, so a bad text leaves value as it
        // was.
        value = AnimationClip::parse(text);
    } catch (const ContentError& error) { reader.fail(error.what()); }
}

void ClipBinding::apply(const AnimationClip& clip, float time, SceneObject& root) {
    for (const auto& curve : clip.curves) {
        if (curve.keys.empty()) continue;
        SceneObject* object = target(root, curve.path);
        // A curve whose target is not in this tree is skipped, and the other curves still apply.
        if (!object) continue;
        const Keyframe key = curve.sample(time);
        const auto& v = key.value;
        switch (curve.property) {
        case AnimatedProperty::Position: object->setLocalPosition({v[0], v[1]}); break;
        case AnimatedProperty::Scale: object->setLocalScale({v[0], v[1]}); break;
        case AnimatedProperty::Rotation: object->setLocalRotation(v[0]); break;
        case AnimatedProperty::Active:
            // Any value from 0.5 up means active; setActive is called only when the state really
            // changes.
            if (object->activeSelf() != (v[0] >= 0.5f)) object->setActive(v[0] >= 0.5f);
            break;
        case AnimatedProperty::Color:
        case AnimatedProperty::Alpha:
        case AnimatedProperty::Sprite:
            if (auto* sprite = object->get<SpriteRenderer>()) {
                // Alpha replaces only the a component. Curves run in clip order, so an alpha curve
                // placed after a color curve on the same object overrides that color's alpha.
                if (curve.property == AnimatedProperty::Color)
                    sprite->color = {v[0], v[1], v[2], v[3]};
                else if (curve.property == AnimatedProperty::Alpha)
                    sprite->color.a = v[0];
                else if (sprite->sprite.name != key.sprite)
                    sprite->setSprite(key.sprite);
            }
            break;
        }
    }
}

void ClipBinding::fireEvents(const AnimationClip& clip, float from, float to, SceneObject& root) {
    for (const auto& event : clip.events) {
        // The lower bound is open and the upper one closed, so consecutive steps share no event:
        // one at 0.3 fires in (0.2, 0.3] and not again in (0.3, 0.4].
        if (!(event.time > from && event.time <= to)) continue;
        bool handled = false;
        for (const auto& component : root.components()) {
            if (!component->isAlive()) continue;
            // Only the root's own components are searched, even if the clip's curves drive
            // children. The first live one with the handler takes the event, and the rest do not
            // see it.
            if (const HandlerInfo* handler = component->classInfo().findHandler(event.handler)) {
                handler->call(*component);
                handled = true;
                break;
            }
        }
        if (!handled) logWarning("clip " + clip.name + ": no handler \"" + event.handler + "\" on " + root.name());
    }
}

// Looping wraps, so 1.5 seconds into a 0.6 second clip gives 0.3, and exactly 0.6 gives 0. Without
// looping the time stays at the length once it is reached. A length of zero or less always gives
// 0, which also avoids a zero divisor in fmod.
float ClipBinding::clipTime(const AnimationClip& clip, float elapsed, bool loop) {
    if (clip.length <= 0) return 0;
    if (loop) return std::fmod(std::max(0.f, elapsed), clip.length);
    return std::clamp(elapsed, 0.f, clip.length);
}

} // namespace platform
