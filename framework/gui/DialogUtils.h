#pragma once

#include "framework/gui/KVODialogButtonType.h"

#include <string>

/// The game's two everyday dialogs over the one template "DialogAutoOKNO": an OK message and a yes/no
/// question, both answering with dialog id -1. A request made while that dialog is open, or from one of its
/// callbacks, waits until it has closed; a scene change drops the waiting ones. Without a dialog the callback
/// runs at once: `DialogClose` for the question, `DialogOK` for the message.
class DialogUtils {
public:
    static constexpr const char* dialogName = "DialogAutoOKNO";

    static void showDialogYesNo(const std::string& message, const std::string& title,
                                DelegateOnDialogClicked delegateForDialog);
    static void showOKDialog(const std::string& message, const std::string& title, DelegateOnDialogClicked dialogDel);
    /// The text is both title and message.
    static void showOKDialog(DelegateOnDialogClicked delegateForDialog, const std::string& text);

    /// Forgets the requests waiting for the open dialog; their callbacks are not called.
    static void dropWaiting();
    static std::size_t waitingCount();
};
