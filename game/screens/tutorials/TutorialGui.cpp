/*
 * Runs one lesson at a time and remembers finished ones as integers in the settings store.
 * onShowTutorial opens the panel, hands control to the lesson's script and then adjusts its
 * pointing hand. The script reports back through onCloseTutorial, which stores the flag, closes
 * the panel and fires endDelegate. currentOpenTutorial links these steps and is TUTORIAL_NONE when
 * no lesson is up.
 */
#include "game/screens/tutorials/TutorialGui.h"

#include "framework/gui/widgets/ScaleCameraiPhoneX.h"
#include "game/screens/tutorials/TutorialMulverActions.h"
#include "game/state/media/FactorySoundManager.h"
#include "platform/ui/UIRoot.h"

MULVER_REGISTER_COMPONENT(TutorialGui)

namespace {

constexpr TutorialType ALL_LESSONS_LAST_FIRST[] = {TutorialType::TUTORIAL_LOW_FUEL, TutorialType::TUTORIAL_LOW_LIFE,
                                                   TutorialType::TUTORIAL_SELL_MINERALS, TutorialType::TUTORIAL_START};

void setFlag(int type, int value) { KVO::settingsSave(TutorialGui::flagKey(type), value); }

void stopEngineSounds() {
    if (FactorySoundManager* sounds = FactorySoundManager::factory()) sounds->stopAllSounds();
}

struct HandPlacement {
    const char* path;
    float direction;
    bool fromRightEdge;
};

} // namespace

void TutorialGui::describe(platform::Describe<TutorialGui>& d) {
    d.field("unclicableBackground", &TutorialGui::unclicableBackground)
        .field("allTutorials", &TutorialGui::allTutorials);
    d.handler("onGoNextWithTutorial", &TutorialGui::onGoNextWithTutorial);
}

TutorialGui* TutorialGui::create() { return KVO::create<TutorialGui>(templatePath, panelName); }

// A missing key reads as -1 and a cleared one as RESET (-5), so both allow the lesson; FINISHED
// (10) blocks it.
bool TutorialGui::canShowTutorialFor(int tutId) { return KVO::settingsGet(flagKey(tutId), -1) <= 0; }

void TutorialGui::turnOffTutorialFor(int type) { setFlag(type, FINISHED); }

void TutorialGui::turnOffTutorial() {
    for (TutorialType type : ALL_LESSONS_LAST_FIRST) setFlag(int(type), FINISHED);
}

void TutorialGui::clearTutorial() {
    for (TutorialType type : ALL_LESSONS_LAST_FIRST) setFlag(int(type), RESET);
}

void TutorialGui::onAwake(KVOData*) {
    for (const auto& ref : allTutorials)
        if (TutorialMulverActions* lesson = ref.get()) lesson->object().setActive(false);
}

// Returns null for a type outside the list as well as for an empty reference, so callers have to
// check.
TutorialMulverActions* TutorialGui::lesson(TutorialType type) const {
    const int index = int(type);
    if (index < 0 || index >= int(allTutorials.size())) return nullptr;
    return allTutorials[std::size_t(index)].get();
}

void TutorialGui::onShowTutorial(TutorialType type) {
    for (const auto& ref : allTutorials)
        if (TutorialMulverActions* script = ref.get()) script->object().setActive(false);
    if (platform::SceneObject* blocker = unclicableBackground.get())
        blocker->setActive(type != TutorialType::TUTORIAL_START);
    keepsOnTop = true;
    onShow();
    TutorialMulverActions* script = lesson(type);
    if (!script) {
        // A lesson the overlay does not hold ends at once, as one without steps does.
        currentOpenTutorial = type;
        onCloseTutorial(int(type));
        return;
    }
    // Set before the lesson starts: a lesson without steps closes inside the start and clears it again.
    currentOpenTutorial = type;
    script->startTutorialFor(type, this);
    // If the lesson already closed inside the start, the type has been cleared and there is no
    // hand to place.
    if (currentOpenTutorial == type) placeHandsForScreen(type);
    stopEngineSounds();
}

void TutorialGui::onGoNextWithTutorial() {
    if (TutorialMulverActions* script = lesson(currentOpenTutorial)) script->goNextWithTutorial();
}

void TutorialGui::onCloseTutorial(int toClose) {
    setFlag(toClose, FINISHED);
    // The open lesson is marked too, in case toClose names a different one.
    if (currentOpenTutorial != TutorialType::TUTORIAL_NONE) setFlag(int(currentOpenTutorial), FINISHED);
    currentOpenTutorial = TutorialType::TUTORIAL_NONE;
    onClickClose();
    // The delegate is taken out before it is called, so it runs once at most and may set a new
    // endDelegate without losing it.
    if (auto end = std::exchange(endDelegate, {})) end();
}

void TutorialGui::placeHandsForScreen(TutorialType type) {
    HandPlacement placement{};
    if (type == TutorialType::TUTORIAL_START)
        placement = {"2/handWithAnim", +1.f, true};
    else if (type == TutorialType::TUTORIAL_LOW_LIFE)
        placement = {"1/handWithAnim", -1.f, false};
    else
        return;
    TutorialMulverActions* script = lesson(type);
    platform::SceneObject* hand = script ? script->object().findChild(placement.path) : nullptr;
    platform::UIRoot* root = platform::UIRoot::of(object());
    const platform::Vec2 screen = platform::UIRoot::screenSize();
    // A zero height would break the division below.
    if (!hand || !root || screen.y == 0) return;
    const auto remembered = handDesignX.find(hand);
    // The offset is added to the template's x, not the current one; otherwise each new placement
    // would push the hand further out.
    const float designX =
        remembered != handDesignX.end() ? remembered->second : (handDesignX[hand] = hand->localPosition().x);
    const SafeAreaInsets insets = ScaleCameraiPhoneX::safeAreaInsets(*hand);
    const float inset = float(placement.fromRightEdge ? insets.right : insets.left);
    // Half the visible width in UI units. On a 1920 by 1080 screen with an active height of 768 it
    // is about 683, so the hand moves 683 - 512 = 171 outwards, or 131 with an inset of 40.
    const float halfWidth = screen.x / screen.y * root->activeHeight() * 0.5f;
    hand->setLocalPosition(
        {designX + placement.direction * (halfWidth - DESIGN_HALF_WIDTH - inset), hand->localPosition().y});
}
