#pragma once

#include <any>
#include <cstdint>
#include <functional>

/// How a panel or dialog was answered.
enum class KVODialogButtonType : std::int32_t {
    DialogOK = 0,
    DialogCancel = 1,
    DialogClose = 2,
    DialogCustom1 = 3,
    DialogCustom2 = 4,
    DialogCustom3 = 5,
};

/// A panel's result callback: the dialog id (-1 for a panel closed with its close button) and the answer.
using DelegateOnDialogClicked = std::function<void(int dialogId, KVODialogButtonType dialogReturnType)>;
/// The same with an object chosen by the panel (`KVOGuiPanelInterface::returnDialogObject`).
using DelegateOnDialogClickedWithReturn =
    std::function<void(int dialogId, KVODialogButtonType dialogReturnType, std::any returnObj)>;
