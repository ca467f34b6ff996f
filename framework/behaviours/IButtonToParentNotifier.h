#pragma once

namespace platform {
class SceneObject;
}

/// How a button reports a click to the panel or widget that owns it.
class IButtonToParentNotifier {
public:
    virtual ~IButtonToParentNotifier() = default;
    virtual void onNotifyFromButton(int btnID, int actionID) = 0;
    virtual void onNotifyFromButton(int btnID, int actionID, platform::SceneObject* sender) = 0;
};
