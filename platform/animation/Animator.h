#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A state of an animator: content writes "name clip [speed]".
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
};

enum class ParameterKind { Float, Int, Bool, Trigger };

/// A declared parameter: "name float|int|bool|trigger [default]".
struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float value = 0;
};

enum class ConditionTest { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionTest test = ConditionTest::If;
    float threshold = 0;
};

/// A transition, in content "from > to [exit=0.9] [when cond, cond...]" where from is a state or "*" (any
/// state) and a condition is "name" (true or fired), "!name", "name>1.5", "name<0", "name==2" or "name!=2".
/// Without conditions a transition waits for its exit time (1, the end of the clip, when not given).
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

/// Reacts to an animator on the same object entering and leaving `state` (any state when empty).
class AnimatorStateBehaviour : public Component {
    MULVER_COMPONENT(AnimatorStateBehaviour, Component)
public:
    static void describe(Describe<AnimatorStateBehaviour>& d);
    std::string state;
    virtual void onStateEnter(class Animator& /*animator*/, const std::string& /*state*/) {}
    virtual void onStateExit(class Animator& /*animator*/, const std::string& /*state*/) {}
};

/// A state machine over clips: named states play clips, parameters and triggers drive transitions, clip
/// events call handlers of the object's components. Updates in the frame's update stage, on scaled or
/// unscaled time.
class Animator : public Component {
    MULVER_COMPONENT(Animator, Component)
public:
    static void describe(Describe<Animator>& d);

    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    /// The state entered first; the first state when empty.
    std::string defaultState;
    float speed = 1;
    bool useUnscaledTime = false;

    void setFloat(std::string_view name, float value);
    void setInt(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    /// Enters `state` at once at `normalizedTime` (0..1 of its clip); false when there is no such state.
    bool play(std::string_view state, float normalizedTime = 0);
    /// Stops playback: no state, no updates, until the next play.
    void stopPlayback();
    bool isPlaying() const { return current_ >= 0; }
    /// The current state's name, or empty.
    const std::string& currentState() const;
    bool isInState(std::string_view state) const { return currentState() == state; }
    /// Seconds of the current state's clip played, speed included, divided by its length; grows past 1 as it loops.
    float normalizedTime() const;
    /// Advances by `seconds` of its clock (before `speed`): transitions, clip sampling and events.
    void advance(float seconds);
    const AnimationClip* findClip(std::string_view name) const;

    void onEnable() override;
    void onUpdate() override;

private:
    AnimatorParameter* parameter(std::string_view name, ParameterKind kind);
    bool conditionsHold(const AnimatorTransition& transition) const;
    void enter(int state, float normalizedTime);
    void sample(float previousTime);

    int current_ = -1;
    float elapsed_ = 0;
    bool started_ = false;
};

template <>
struct FieldTraits<AnimatorState> {
    static void parse(AnimatorState& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const AnimatorState& from, AnimatorState& to, const CloneMap&) { to = from; }
};
template <>
struct FieldTraits<AnimatorParameter> {
    static void parse(AnimatorParameter& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const AnimatorParameter& from, AnimatorParameter& to, const CloneMap&) { to = from; }
};
template <>
struct FieldTraits<AnimatorTransition> {
    static void parse(AnimatorTransition& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const AnimatorTransition& from, AnimatorTransition& to, const CloneMap&) { to = from; }
};

} // namespace platform
