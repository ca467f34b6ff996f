#pragma once

#include "framework/facade/KVO.h"
#include "framework/gui/KVODialogBase.h"

#include <string>
#include <string_view>

/// Creates, fills and shows dialogs from templates of the facade's template list, by name. Every call
/// returns the panel, or null when it cannot be made (after the facade's error line).
struct KVODialog {
    /// The template name with every "NEWUI/" removed.
    static std::string templateName(std::string_view name) {
        std::string plain(name);
        for (auto at = plain.find("NEWUI/"); at != std::string::npos; at = plain.find("NEWUI/")) plain.erase(at, 6);
        return plain;
    }

    template <class T>
    static T* createNewDialog(std::string_view name) {
        return KVO::create<T>("", templateName(name));
    }
    template <class T>
    static T* createNewViewAsDialog(std::string_view name) {
        return createNewDialog<T>(name);
    }

    template <class T>
    static T* GetDialog(std::string_view name, const std::string& title, const std::string& message,
                        DelegateOnDialogClicked dialogDel) {
        T* dialog = createNewDialog<T>(name);
        if (!dialog) return nullptr;
        dialog->setTitleAndMessage(title, message);
        dialog->setDelegate(std::move(dialogDel));
        dialog->setDialogId(-1);
        return dialog;
    }

    template <class T>
    static T* ShowDialog(std::string_view name, const std::string& title, const std::string& message) {
        return ShowDialog<T>(name, title, message, DelegateOnDialogClicked{});
    }
    template <class T>
    static T* ShowDialog(std::string_view name, const std::string& title, const std::string& message,
                         DelegateOnDialogClicked dialogDel) {
        T* dialog = GetDialog<T>(name, title, message, std::move(dialogDel));
        if (dialog) dialog->onShow();
        return dialog;
    }
    /// Sets the with-return callback and leaves the plain one as it was.
    template <class T>
    static T* ShowDialog(std::string_view name, const std::string& title, const std::string& message,
                         DelegateOnDialogClickedWithReturn dialogDel) {
        T* dialog = createNewDialog<T>(name);
        if (!dialog) return nullptr;
        dialog->setTitleAndMessage(title, message);
        dialog->setDelegateWithReturn(std::move(dialogDel));
        dialog->setDialogId(-1);
        dialog->onShow();
        return dialog;
    }

    /// The panel, its object switched off directly: no hide sequence, so an open one keeps its id on the stack.
    template <class T>
    static T* CreateViewAsDialog(std::string_view name) {
        return CreateViewAsDialog<T>(name, DelegateOnDialogClicked{});
    }
    template <class T>
    static T* CreateViewAsDialog(std::string_view name, DelegateOnDialogClicked dialogDel) {
        T* panel = createNewDialog<T>(name);
        if (!panel) return nullptr;
        panel->setDelegate(std::move(dialogDel));
        panel->object().setActive(false);
        return panel;
    }
    template <class T>
    static T* CreateViewAsDialog(std::string_view name, DelegateOnDialogClickedWithReturn dialogDel) {
        T* panel = createNewDialog<T>(name);
        if (!panel) return nullptr;
        panel->setDelegateWithReturn(std::move(dialogDel));
        panel->object().setActive(false);
        return panel;
    }
    template <class T>
    static T* CreateViewAsTooltip(std::string_view name) {
        return CreateViewAsDialog<T>(name);
    }
};
