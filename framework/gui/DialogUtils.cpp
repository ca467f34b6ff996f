/*
 * Runs one shared dialog as a queue: a request shows at once when the dialog is free, otherwise it
 * joins a first-in, first-out list. While requests wait, the open dialog's whenClosed hook points
 * at showNextWaiting, so closing it brings up the next one. The list is a single static without
 * locking, so calls belong on one thread.
 */
#include "framework/gui/DialogUtils.h"

#include "framework/gui/KVODialog.h"

#include <deque>
#include <utility>

namespace {

struct Request {
    std::string message;
    std::string title;
    DelegateOnDialogClicked answer;
    bool yesNo = false;
    DialogUtils::BeforeShow beforeShow;
};

std::deque<Request>& waiting() {
    static std::deque<Request> requests;
    return requests;
}

KVODialogBase* openDialog() { return dynamic_cast<KVODialogBase*>(KVO::findUI(DialogUtils::dialogName)); }

void showNextWaiting();

// Needed after queueing and after showing alike: with A open and B and C waiting, closing A shows
// B, and C, still in the list, sets the hook again on B.
void armForWaiting(KVODialogBase& dialog) {
    if (!waiting().empty()) dialog.whenClosed = showNextWaiting;
}

/// Shows the request; false when no dialog could be made, after its callback has been told.
bool show(Request request) {
    // Runs before the dialog is shown, so a pause that hides every panel cannot hide the dialog
    // this request is about to open.
    if (auto before = std::exchange(request.beforeShow, {})) before();
    auto* dialog = KVODialog::ShowDialog<KVODialogBase>(DialogUtils::dialogName, request.title, request.message);
    if (!dialog) {
        if (request.answer)
            request.answer(-1, request.yesNo ? KVODialogButtonType::DialogClose : KVODialogButtonType::DialogOK);
        return false;
    }
    dialog->setStateForCustomButton1(false);
    dialog->setStateForButtonNO(request.yesNo);
    dialog->setStateForButtonOK(true);
    dialog->setStateForTitle(request.yesNo);
    dialog->setDelegate(std::move(request.answer));
    dialog->destroyOnHide = false;
    armForWaiting(*dialog);
    return true;
}

void showNextWaiting() {
    // A request that finds no dialog leaves nothing to close, so no hook would start the next one;
    // the loop goes on until one shows or the list is empty.
    while (!waiting().empty()) {
        Request next = std::move(waiting().front());
        // Removed before show, whose callbacks may add requests or clear the list.
        waiting().pop_front();
        if (show(std::move(next))) return;
    }
}

void requestDialog(Request request) {
    KVODialogBase* dialog = openDialog();
    // Busy implies that the lookup found the dialog, so the pointer is not null in this branch.
    if (DialogUtils::isBusy()) {
        waiting().push_back(std::move(request));
        armForWaiting(*dialog);
        return;
    }
    if (!waiting().empty()) {
        // The dialog went away without closing (destroyed by its own callback): the older requests go first.
        waiting().push_back(std::move(request));
        showNextWaiting();
        return;
    }
    show(std::move(request));
}

} // namespace

void DialogUtils::showDialogYesNo(const std::string& message, const std::string& title,
                                  DelegateOnDialogClicked delegateForDialog, BeforeShow beforeShow) {
    requestDialog({message, title, std::move(delegateForDialog), true, std::move(beforeShow)});
}

void DialogUtils::showOKDialog(const std::string& message, const std::string& title, DelegateOnDialogClicked dialogDel,
                               BeforeShow beforeShow) {
    requestDialog({message, title, std::move(dialogDel), false, std::move(beforeShow)});
}

void DialogUtils::showOKDialog(DelegateOnDialogClicked delegateForDialog, const std::string& text) {
    showOKDialog(text, text, std::move(delegateForDialog));
}

void DialogUtils::dropWaiting() { waiting().clear(); }

std::size_t DialogUtils::waitingCount() { return waiting().size(); }

bool DialogUtils::isBusy() {
    const KVODialogBase* dialog = openDialog();
    return dialog && dialog->isBusy();
}
