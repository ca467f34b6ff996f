/*
 * Drives dialogs from request to answer: a call fills the template, a click goes in by button
 * name, and the caller's delegate receives the dialog id with the button type. The tests also
 * cover requests made while a dialog is open, which wait in a queue until it closes, and a scene
 * change, which empties that queue. The fixture looks the dialog up by name on each use, because a
 * test may destroy it and get a new one.
 */
#include "framework/gui/DialogUtils.h"
#include "framework/gui/KVOButton.h"
#include "framework/gui/KVODialog.h"
#include "platform/ui/Label.h"
#include "tests/framework/gui/GuiFixture.h"

#include <optional>
#include <utility>

using namespace gui_test;
using testing_support::ExpectLog;

namespace {

using Answer = std::pair<int, KVODialogButtonType>;

/// The game's dialog template from content, clicked through the pointer router.
struct Dialogs : GuiFixture {
    std::vector<Answer> answers;

    // The base constructor runs first and empties the template list, so this is the only path the
    // facade knows.
    Dialogs() { facade->templatePaths = {"NEWUI/DialogAutoOKNO"}; }

    DelegateOnDialogClicked record() {
        return [this](int id, KVODialogButtonType type) { answers.emplace_back(id, type); };
    }
    // Gives null when no dialog exists, for example after a scene change. isOpen() allows for
    // that, but message() does not, so a dialog has to exist before its text is read.
    KVODialogBase* dialog() const { return dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName)); }
    bool isOpen() const { return dialog() && dialog()->object().activeSelf(); }
    std::string message() const { return dialog()->tvMessage->text; }
    // One frame runs before the click, so that a dialog shown just now is up to date, and one
    // after it, so that the close and any waiting request are handled before the test looks.
    void click(const char* name) {
        frame();
        ASSERT_TRUE(input.click(name)) << name;
        frame();
    }
};

} // namespace

TEST_F(Dialogs, EachButtonAndTheCloseButtonAnswerExactlyOnce) {
    struct Case {
        const char* button;
        KVODialogButtonType answer;
    };
    // Comparing the whole vector checks the number of answers as well as the value: a second
    // answer from the same click would fail. The id is -1 because no dialog id was set.
    for (Case c : {Case{"OK", KVODialogButtonType::DialogOK}, Case{"NO", KVODialogButtonType::DialogCancel},
                   Case{"Close", KVODialogButtonType::DialogClose}}) {
        answers.clear();
        DialogUtils::showDialogYesNo("Sell everything?", "Trader", record());
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(dialog()->tvTitle->text, "Trader");
        EXPECT_EQ(message(), "Sell everything?");
        click(c.button);
        EXPECT_EQ(answers, (std::vector<Answer>{{-1, c.answer}})) << c.button;
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(KVO::getActiveUIID(), KVO::noActiveUI);
        EXPECT_FALSE(input.click(c.button)) << "a closed dialog takes no more clicks";
    }

    // The OK message hides the question's button and title; the custom answer is reported as itself.
    answers.clear();
    DialogUtils::showOKDialog("Saved", "unused", record());
    EXPECT_FALSE(dialog()->btnNO->activeSelf());
    EXPECT_FALSE(dialog()->tvTitle->object().activeSelf());
    EXPECT_EQ(dialog()->btnOK->localPosition().x, 0) << "the only answer is centred";
    dialog()->setStateForCustomButton1(true);
    click("Custom");
    EXPECT_EQ(answers, (std::vector<Answer>{{-1, KVODialogButtonType::DialogCustom1}}));
}

TEST_F(Dialogs, WithoutATemplateTheCallerHearsAtOnce) {
    // No frame runs between the calls and the check, so both answers must arrive before the calls
    // return. The yes/no question is answered as closed, while the OK message is answered as OK.
    facade->templatePaths.clear();
    ExpectLog missing("Path for object is empty/null!!! Add template for: DialogAutoOKNO");
    DialogUtils::showDialogYesNo("?", "?", record());
    DialogUtils::showOKDialog(record(), "!");
    EXPECT_EQ(answers,
              (std::vector<Answer>{{-1, KVODialogButtonType::DialogClose}, {-1, KVODialogButtonType::DialogOK}}));
}

TEST_F(Dialogs, ARequestWhileOpenWaitsForTheCloseAndEachAnswersItsOwnCaller) {
    std::vector<std::string> heard;
    DialogUtils::showDialogYesNo("Resume?", "Pause", [&](int, KVODialogButtonType) {
        heard.push_back("resume");
        // The resume saves, the save fails and reports it: the report must not swallow this answer.
        DialogUtils::showOKDialog("Save failed", "", [&](int, KVODialogButtonType) { heard.push_back("save"); });
        EXPECT_EQ(message(), "Resume?") << "the open dialog is not re-filled";
    });
    // This request joins the queue before the click, and "Save failed" joins only when the click
    // runs the resume callback. The queue is served in order of arrival, hence resume,
    // achievement, save.
    DialogUtils::showOKDialog("Achievement", "", [&](int, KVODialogButtonType) { heard.push_back("achievement"); });
    EXPECT_EQ(message(), "Resume?");
    EXPECT_EQ(KVO::openUIIds().size(), 1u);

    click("OK");
    EXPECT_EQ(heard, (std::vector<std::string>{"resume"}));
    ASSERT_TRUE(isOpen()) << "the first waiting request shows once the dialog has closed";
    EXPECT_EQ(message(), "Achievement");
    click("OK");
    EXPECT_EQ(message(), "Save failed");
    click("Close");
    EXPECT_EQ(heard, (std::vector<std::string>{"resume", "achievement", "save"}));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(DialogUtils::waitingCount(), 0u);
}

TEST_F(Dialogs, ACallbackThatHidesOrDestroysItsDialogBeforeAskingAgainIsServedAfterIt) {
    int later = 0;
    DialogUtils::showOKDialog("First", "", [&](int, KVODialogButtonType) {
        // The callback hides its dialog while the answer is still being delivered, then asks
        // again. The second request must wait for the end of that delivery; shown at once, it
        // could be closed along with the first.
        dialog()->onHide();
        DialogUtils::showOKDialog("Second", "", [&](int, KVODialogButtonType) { ++later; });
    });
    click("OK");
    ASSERT_TRUE(isOpen()) << "the answer's own hide did not close the second request";
    EXPECT_EQ(message(), "Second");
    click("OK");
    EXPECT_EQ(later, 1);

    DialogUtils::showOKDialog("Third", "", [&](int, KVODialogButtonType) {
        // Here the dialog is gone before its own click has finished, so the waiting request cannot
        // reuse it.
        dialog()->destroyUI();
        DialogUtils::showOKDialog("Fourth", "", [&](int, KVODialogButtonType) { ++later; });
    });
    click("OK");
    ASSERT_TRUE(isOpen()) << "a new dialog serves the waiting request";
    EXPECT_EQ(message(), "Fourth");
}

TEST_F(Dialogs, ASceneChangeDropsTheWaitingRequests) {
    int heard = 0;
    DialogUtils::showOKDialog("Open", "", [&](int, KVODialogButtonType) { ++heard; });
    DialogUtils::showOKDialog("Waiting", "", [&](int, KVODialogButtonType) { ++heard; });
    // Neither callback is called: the open dialog goes with its scene and the waiting request is
    // dropped without an answer. The request after it shows that the queue still works in the new
    // scene.
    loadNextScene();
    EXPECT_EQ(DialogUtils::waitingCount(), 0u);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(dialog(), nullptr);
    DialogUtils::showOKDialog("After", "", [&](int, KVODialogButtonType) { ++heard; });
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(message(), "After");
}

TEST_F(Dialogs, KVODialogCallsFillTheDialogAndViewAsDialogLeavesTheStack) {
    std::optional<Answer> plain;
    std::optional<std::string> returned;
    // Both delegates write `returned`, so its final value shows that the plain one did not have
    // the last word. The id is set after the dialog is shown and still reaches the answer: 7
    // instead of -1.
    auto* shown = KVODialog::ShowDialog<TulvoDialogPanel>(
        "NEWUI/DialogAutoOKNO", "T", "M",
        DelegateOnDialogClickedWithReturn{[&](int id, KVODialogButtonType type, std::any) {
            plain = Answer{id, type};
            returned = "with return";
        }});
    ASSERT_NE(shown, nullptr);
    shown->setDelegate([&](int, KVODialogButtonType) { returned = "plain"; });
    shown->setDialogId(7);
    click("NO");
    EXPECT_EQ(plain, (Answer{7, KVODialogButtonType::DialogCancel}));
    EXPECT_EQ(returned, "with return");

    shown->onShow();
    // Taken after onShow(), so the list is compared with the dialog open. The object must end up
    // inactive while the list stays as it was.
    const auto ids = KVO::openUIIds();
    KVODialog::CreateViewAsDialog<KVODialogBase>("DialogAutoOKNO");
    EXPECT_FALSE(shown->object().activeSelf());
    EXPECT_EQ(KVO::openUIIds(), ids) << "switched off without the hide sequence";
}

TEST_F(Dialogs, AFrameworkButtonDisabledBeforeItsFirstShowTakesNoClicks) {
    auto* fresh = KVO::create<KVODialogBase>("", "DialogAutoOKNO");
    ASSERT_NE(fresh, nullptr);
    auto* ok = fresh->btnOK->get<KVOButton>();
    ok->disableBtn(); // before any create hook of the button has run
    int answered = 0;
    fresh->setDelegate([&](int, KVODialogButtonType) { ++answered; });
    fresh->onShow();
    // Showing the dialog and running two frames gives the button's start-up hooks their chance to
    // run; none of them may undo the earlier disable.
    frames(2);
    EXPECT_FALSE(input.click("OK"));
    ok->enableBtn();
    EXPECT_TRUE(input.click("OK"));
    // One answer from two click attempts: the refused click did not reach the delegate, not even
    // late.
    EXPECT_EQ(answered, 1);
}
