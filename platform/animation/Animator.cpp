/*
 * Turns the text form of states, parameters and transitions into values and runs the state machine
 * they describe. A call to advance moves the clock, sample poses the object and fires clip events,
 * and then the first transition that is due goes through play to enter, which tells the state
 * behaviours and samples the new state. These steps share current_, an index into states or -1 for
 * none, and elapsed_, the seconds played of the state's clip. Behaviours and event handlers run in
 * the middle of this and may destroy the animator, so enter, sample and advance each hold a Ref to
 * it to tell whether it still exists.
 */
#include "platform/animation/Animator.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace platform {

MULVER_REGISTER_COMPONENT(AnimatorStateBehaviour)
MULVER_REGISTER_COMPONENT(Animator)

namespace {
// Drops the empty pieces that repeated spaces leave, so "run  clip" gives two words. The result
// holds views, not copies, so the text must outlive it.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (auto item : fields::split(text, ' '))
        if (!item.empty()) out.push_back(item);
    return out;
}
} // namespace

void FieldTraits<AnimatorState>::parse(AnimatorState& value, std::string_view text, FieldReader& reader, Component&) {
    const auto w = words(text);
    // The lines below read w[0] and w[1] without another check, so they rely on fail not
    // returning.
    if (w.size() < 2 || w.size() > 3)
        reader.fail("a state is \"name clip [speed]\", not \"" + std::string(text) + "\"");
    // "run run_clip 1.5" gives a state run that plays run_clip at speed 1.5; with two words the
    // speed is 1. Words end at spaces, so neither name can contain one.
    value = {std::string(w[0]), std::string(w[1]), w.size() > 2 ? fields::parseNumberAs<float>(w[2], reader) : 1.f};
}

void FieldTraits<AnimatorParameter>::parse(AnimatorParameter& value, std::string_view text, FieldReader& reader,
                                           Component&) {
    const auto w = words(text);
    if (w.size() < 2 || w.size() > 3)
        reader.fail("a parameter is \"name kind [default]\", not \"" + std::string(text) + "\"");
    value.name = std::string(w[0]);
    if (w[1] == "float")
        value.kind = ParameterKind::Float;
    else if (w[1] == "int")
        value.kind = ParameterKind::Int;
    else if (w[1] == "bool")
        value.kind = ParameterKind::Bool;
    else if (w[1] == "trigger")
        value.kind = ParameterKind::Trigger;
    else
        reader.fail("unknown parameter kind \"" + std::string(w[1]) + "\"");
    // Every kind keeps its value in the same float, with a bool as 0 or 1, which lets conditions
    // compare them all alike.
    value.value = 0;
    if (w.size() > 2)
        value.value = value.kind == ParameterKind::Bool ? float(fields::parseBool(w[2], reader))
                                                        : fields::parseNumberAs<float>(w[2], reader);
}

void FieldTraits<AnimatorTransition>::parse(AnimatorTransition& value, std::string_view text, FieldReader& reader,
                                            Component&) {
    // Conditions are appended further down, so the old ones have to go first.
    value = {};
    // The first '>' is the arrow. Later ones belong to conditions, as in "walk > run when
    // pace>1.5".
    const auto arrow = text.find('>');
    if (arrow == std::string_view::npos)
        reader.fail("a transition is \"from > to ...\", not \"" + std::string(text) + "\"");
    value.from = std::string(fields::trim(text.substr(0, arrow)));
    auto rest = words(text.substr(arrow + 1));
    if (rest.empty()) reader.fail("a transition needs a target state");
    value.to = std::string(rest[0]);
    std::size_t i = 1;
    for (; i < rest.size() && rest[i] != "when"; ++i) {
        if (rest[i].substr(0, 5) != "exit=") reader.fail("unknown transition setting \"" + std::string(rest[i]) + "\"");
        value.exitTime = fields::parseNumberAs<float>(rest[i].substr(5), reader);
    }
    std::string conditions;
    // The increment steps over "when". Without a "when", i already equals the size and the loop
    // does not run. The words are joined again because conditions are separated by commas and may
    // have spaces inside, as in "pace > 1.5".
    for (++i; i < rest.size(); ++i) conditions += std::string(rest[i]) + " ";
    for (auto item : fields::split(conditions, ',')) {
        item = fields::trim(item);
        if (item.empty()) continue;
        AnimatorCondition c;
        static constexpr std::pair<std::string_view, ConditionTest> ops[] = {{"==", ConditionTest::Equals},
                                                                             {"!=", ConditionTest::NotEqual},
                                                                             {">", ConditionTest::Greater},
                                                                             {"<", ConditionTest::Less}};
        bool compared = false;
        // Comparisons are looked for before the '!' prefix is considered, and "!=" is one of them,
        // so "count!=2" becomes NotEqual with threshold 2 while "!armed" falls through to IfNot.
        for (auto [op, test] : ops) {
            if (auto at = item.find(op); at != std::string_view::npos) {
                c.parameter = std::string(fields::trim(item.substr(0, at)));
                c.test = test;
                c.threshold = fields::parseNumberAs<float>(fields::trim(item.substr(at + op.size())), reader);
                compared = true;
                break;
            }
        }
        if (!compared) {
            c.test = item.front() == '!' ? ConditionTest::IfNot : ConditionTest::If;
            c.parameter = std::string(fields::trim(item.front() == '!' ? item.substr(1) : item));
        }
        value.conditions.push_back(std::move(c));
    }
}

void AnimatorStateBehaviour::describe(Describe<AnimatorStateBehaviour>& d) {
    d.field("state", &AnimatorStateBehaviour::state);
}

void Animator::describe(Describe<Animator>& d) {
    d.field("clips", &Animator::clips)
        .field("states", &Animator::states)
        .field("parameters", &Animator::parameters)
        .field("transitions", &Animator::transitions)
        .field("defaultState", &Animator::defaultState)
        .field("speed", &Animator::speed)
        .field("useUnscaledTime", &Animator::useUnscaledTime)
        .handler("stopPlayback", &Animator::stopPlayback);
}

// Finds a parameter by name, or adds it with value 0, so setters also work on names that content
// never declared. An existing parameter keeps its own kind whatever kind is asked for. The pointer
// leads into the vector and is good only until the next parameter is added.
AnimatorParameter* Animator::parameter(std::string_view name, ParameterKind kind) {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    parameters.push_back({std::string(name), kind, 0});
    return &parameters.back();
}

void Animator::setFloat(std::string_view name, float value) { parameter(name, ParameterKind::Float)->value = value; }
// Whole numbers are exact in a float up to 16777216; larger ones may be rounded.
void Animator::setInt(std::string_view name, int value) { parameter(name, ParameterKind::Int)->value = float(value); }
void Animator::setBool(std::string_view name, bool value) { parameter(name, ParameterKind::Bool)->value = value; }
// The value stays 1 until resetTrigger or a transition that uses it sets it to 0. Only a parameter
// of kind Trigger is cleared by a transition; one declared as bool stays set.
void Animator::setTrigger(std::string_view name) { parameter(name, ParameterKind::Trigger)->value = 1; }
void Animator::resetTrigger(std::string_view name) { parameter(name, ParameterKind::Trigger)->value = 0; }

// An unknown name reads as 0, so a condition on it behaves as if the parameter were false.
float Animator::getFloat(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return p.value;
    return 0;
}
// The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
int Animator::getInt(std::string_view name) const { return int(getFloat(name)); }
bool Animator::getBool(std::string_view name) const { return getFloat(name) != 0; }
bool Animator::hasParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return true;
    return false;
}

const AnimationClip* Animator::findClip(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

// Returns a reference, either to the static empty string or into states, so a caller that goes on
// to change states needs a copy.
const std::string& Animator::currentState() const {
    static const std::string none;
    return current_ >= 0 ? states[current_].name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const AnimationClip* clip = findClip(states[current_].clip);
    // A missing clip or one without length counts as finished, which avoids a division by zero and
    // lets transitions that wait for the end go ahead. With a length of 2, 3 seconds played give
    // 1.5.
    return clip && clip->length > 0 ? elapsed_ / clip->length : 1;
}

// The first state with the name wins. Playing the current state again leaves it and enters it
// afresh.
bool Animator::play(std::string_view state, float normalizedTime) {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) {
            enter(int(i), normalizedTime);
            return true;
        }
    return false;
}

// Sets the fields directly and does not go through enter, so no behaviour gets onStateExit.
// Marking the animator as started keeps the default state from being entered later on its own.
void Animator::stopPlayback() {
    current_ = -1;
    elapsed_ = 0;
    started_ = true;
}

void Animator::onEnabled() {
    if (started_ || states.empty()) return;
    started_ = true;
    if (defaultState.empty() || !play(defaultState)) enter(0, 0);
}

void Animator::onFrame() {
    const auto& time = frameTime();
    advance(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

// Exit behaviours run while current_ is still the old state, and enter behaviours once the new
// state and its time are set, so each sees a matching currentState.
void Animator::enter(int state, float normalizedTime) {
    const Ref<Animator> self(this);
    if (current_ >= 0) {
        // A copy, because a behaviour may change states while the name is still in use.
        const std::string left = states[current_].name;
        for (auto* behaviour : object().getAll<AnimatorStateBehaviour>())
            if (behaviour->state.empty() || behaviour->state == left) behaviour->onStateExit(*this, left);
        if (!self) return;
    }
    current_ = state;
    started_ = true;
    const AnimationClip* clip = findClip(states[state].clip);
    // Turns a share of the clip into seconds: 0.5 of a 2 second clip starts at 1.
    elapsed_ = clip ? normalizedTime * clip->length : 0;
    const std::string entered = states[state].name;
    for (auto* behaviour : object().getAll<AnimatorStateBehaviour>())
        if (behaviour->state.empty() || behaviour->state == entered) behaviour->onStateEnter(*this, entered);
    // An enter behaviour may have called play itself. The inner call has then sampled its own
    // state, and sampling here with this call's time would be wrong.
    if (!self || current_ != state) return;
    // Starting at 0 passes -1, a time before the clip, so that events at time 0 are within the
    // span. Starting further in passes elapsed_ itself, which makes sample set the pose and fire
    // nothing.
    sample(normalizedTime == 0 ? -1.f : elapsed_);
}

void Animator::sample(float previous) {
    const int state = current_;
    const AnimationClip* clip = findClip(states[state].clip);
    if (!clip) return;
    const Ref<Animator> self(this);
    // The pose is applied before events fire, so handlers find the object as it is at the new
    // time.
    ClipBinding::apply(*clip, ClipBinding::clipTime(*clip, elapsed_, clip->loop), object());
    // Time that stood still or ran backwards fires no events.
    if (clip->events.empty() || clip->length <= 0 || previous >= elapsed_) return;
    if (!clip->loop) {
        // Both ends are held to the clip's length: a step from 1.8 to 2.3 in a 2 second clip
        // covers 1.8 to 2.
        ClipBinding::fireEvents(*clip, previous < 0 ? -1.f : std::min(previous, clip->length),
                                std::min(elapsed_, clip->length), object());
        return;
    }
    // A looping clip: the rest of the pass it was in, then the start of the pass it is in now.
    const float length = clip->length;
    // With a length of 2, a step from 1.5 to 2.5 goes from pass 0 to pass 1. It fires 1.5 to 2
    // first, then -1 to 0.5, where -1 again takes in events at time 0.
    const float fromPass = previous < 0 ? 0 : std::floor(previous / length);
    const float toPass = std::floor(elapsed_ / length);
    const float from = previous < 0 ? -1.f : previous - fromPass * length;
    if (fromPass == toPass) {
        ClipBinding::fireEvents(*clip, from, elapsed_ - toPass * length, object());
        return;
    }
    ClipBinding::fireEvents(*clip, from, length, object());
    // A handler called for the end of the pass may have destroyed the animator or moved it to
    // another state, and then this clip's next pass must not fire.
    if (self && current_ == state) ClipBinding::fireEvents(*clip, -1.f, elapsed_ - toPass * length, object());
}

// All conditions must hold; a transition without conditions passes. Equals and NotEqual compare
// floats exactly, which suits whole numbers.
bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    for (const auto& c : transition.conditions) {
        const float v = getFloat(c.parameter);
        bool holds = false;
        switch (c.test) {
        case ConditionTest::If: holds = v != 0; break;
        case ConditionTest::IfNot: holds = v == 0; break;
        case ConditionTest::Greater: holds = v > c.threshold; break;
        case ConditionTest::Less: holds = v < c.threshold; break;
        case ConditionTest::Equals: holds = v == c.threshold; break;
        case ConditionTest::NotEqual: holds = v != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::advance(float seconds) {
    if (current_ < 0) return;
    const Ref<Animator> self(this);
    const float previous = elapsed_;
    // Both speeds multiply: 0.1 seconds at animator speed 2 and state speed 1.5 add 0.3. The sum
    // is not wrapped for looping clips, since sample and normalizedTime need the count of passes.
    elapsed_ += seconds * speed * states[current_].speed;
    sample(previous);
    // An event handler may have destroyed the animator or stopped it. If it played another state,
    // the transitions below are judged from that one.
    if (!self || current_ < 0) return;

    const std::string& now = states[current_].name;
    for (const auto& transition : transitions) {
        const bool anyState = transition.from == "*";
        // "*" leaves out transitions to the current state, which would otherwise restart it on
        // every advance while their conditions hold. A transition that names its own state as the
        // source may restart it.
        if (!(anyState ? transition.to != now : transition.from == now)) continue;
        // An exit time that is given applies with or without conditions. With conditions alone
        // there is no wait.
        const float exitTime = transition.exitTime.value_or(transition.conditions.empty() ? 1.f : 0.f);
        if ((transition.exitTime || transition.conditions.empty()) && normalizedTime() < exitTime) continue;
        if (!conditionsHold(transition)) continue;
        // Triggers are used up before play, so behaviours called on the way already see them as 0
        // and one firing does not drive two transitions.
        for (const auto& c : transition.conditions)
            for (auto& p : parameters)
                if (p.name == c.parameter && p.kind == ParameterKind::Trigger) p.value = 0;
        if (!play(transition.to)) continue;
        // At most one transition is taken per advance. Returning at once also matters because play
        // may have destroyed the animator or changed the list being walked.
        return;
    }
}

} // namespace platform
