/*
 * Polls a balance and redraws its label when the number differs from the last one seen. The
 * refresh logic is shared: the coins counter replaces only where the value comes from and how it
 * is written.
 */
#include "game/screens/hud/MoneyCounterScript.h"

#include "game/screens/hud/MovingUpLableScript.h"
#include "game/state/GameSaveData.h"
#include "game/state/RuvOruz.h"
#include "platform/ui/Label.h"

#include <string>

MULVER_REGISTER_COMPONENT(MoneyCounterScript)
MULVER_REGISTER_COMPONENT(CoinsCounterScript)

void MoneyCounterScript::describe(platform::Describe<MoneyCounterScript>& d) {
    d.field("tvCounter", &MoneyCounterScript::tvCounter)
        .field("tvScript", &MoneyCounterScript::tvScript)
        .field("showFullValue", &MoneyCounterScript::showFullValue);
}

std::int64_t MoneyCounterScript::currentValue() const {
    auto* save = RuvOruz::game();
    return save ? save->activeMoney : 0;
}

std::string MoneyCounterScript::shownText(std::int64_t value) const {
    // A negative balance is shown as 0, because converting it to unsigned would wrap to a huge
    // number.
    const auto unsignedValue = std::uint64_t(value < 0 ? 0 : value);
    return showFullValue ? std::to_string(unsignedValue) : RuvOruz::showMoney(unsignedValue);
}

std::int64_t CoinsCounterScript::currentValue() const { return RuvOruz::getDiamonds(); }

void MoneyCounterScript::redraw() {
    if (auto* label = tvCounter.get()) label->setText(shownText(currentValue()));
}

void MoneyCounterScript::customUpdate() {
    const std::int64_t value = currentValue();
    // -1 means nothing has been seen yet, so the first pass draws the value without a rising
    // change.
    if (prevMoney != -1 && prevMoney == value) return;
    if (auto* rising = tvScript.get(); rising && prevMoney != -1) {
        // Built in two steps: GCC's overlap check misfires on a literal plus a temporary string.
        std::string change(1, value < prevMoney ? '-' : '+');
        // The smaller is taken from the larger, so the sign appears once: 500 falling to 350 gives
        // "-150".
        change += std::to_string(value < prevMoney ? prevMoney - value : value - prevMoney);
        rising->updateTextWith(change);
    }
    prevMoney = value;
    redraw();
}
