#pragma once

#include "framework/behaviours/KVOCustomTimeRefreshScript.h"

#include <cstdint>

class MovingUpLableScript;
namespace platform {
class Label;
}

/// Shows the slot's money, with the signed change rising from it each time it changes.
class MoneyCounterScript : public CustomTimeRefreshScript {
    MULVER_COMPONENT(MoneyCounterScript, CustomTimeRefreshScript)
public:
    std::int64_t prevMoney = -1;
    platform::Ref<platform::Label> tvCounter;
    platform::Ref<MovingUpLableScript> tvScript;
    /// The whole number rather than its short form (K, M).
    bool showFullValue = false;

    static void describe(platform::Describe<MoneyCounterScript>& d);

    void onStarted() override { redraw(); }
    void customUpdate() override;

protected:
    virtual std::int64_t currentValue() const;
    virtual std::string shownText(std::int64_t value) const;

private:
    void redraw();
};

/// The same for the diamonds, always in full.
class CoinsCounterScript : public MoneyCounterScript {
    MULVER_COMPONENT(CoinsCounterScript, MoneyCounterScript)
public:
    static void describe(platform::Describe<CoinsCounterScript>&) {}

protected:
    std::int64_t currentValue() const override;
    std::string shownText(std::int64_t value) const override { return std::to_string(value); }
};
