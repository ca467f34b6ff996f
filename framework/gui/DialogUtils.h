#pragma once

#include "framework/gui/KVODialogButtonType.h"

#include <functional>
#include <string>

/// The game's two everyday dialogs over the one template "DialogAutoOKNO": an OK message and a yes/no
/// question, both answering with dialog id -1. A request made while that dialog is open, or from one of its
/// callbacks, waits until it has closed; a scene change drops the waiting ones. Without a dialog the callback
/// runs at once: `DialogClose` for the question, `DialogOK` for the message. `beforeShow`, when given, runs just
/// before the request shows (or finds no dialog), at once or when its turn comes: a caller that pauses the game,
/// and so hides every panel, pauses there, and an open dialog keeps its answer.
class DialogUtils {
public:
    static constexpr const char* dialogName = "DialogAutoOKNO";
    using BeforeShow = std::function<void()>;

    static void showDialogYesNo(const std::string& message, const std::string& title,
                                DelegateOnDialogClicked delegateForDialog, BeforeShow beforeShow = {});
    static void showOKDialog(const std::string& message, const std::string& title, DelegateOnDialogClicked dialogDel,
                             BeforeShow beforeShow = {});
    /// The text is both title and message.
    static void showOKDialog(DelegateOnDialogClicked delegateForDialog, const std::string& text);

    /// Forgets the requests waiting for the open dialog; their callbacks are not called.
    static void dropWaiting();
    static std::size_t waitingCount();
    /// The dialog is open or one of its callbacks is running: a request now would wait.
    static bool isBusy();
};
