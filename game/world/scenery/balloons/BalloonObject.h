#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <functional>

/// A balloon carrier: three balloon pictures of which at most one shows, and the tap area that reports it.
class BalloonObject : public KVOBehaviour {
    MULVER_COMPONENT(BalloonObject, KVOBehaviour)
public:
    static void describe(platform::Describe<BalloonObject>& d);

    platform::Ref<platform::SceneObject> balloon1;
    platform::Ref<platform::SceneObject> balloon2;
    platform::Ref<platform::SceneObject> balloon3;
    int currentBallonID = 0;

    /// Where a tap goes: the HUD's balloon handler.
    static inline std::function<void(int balloonID)> onTapped;

    void playBalloon(int balloonID);
    void hideAllBalloons();
    void showBalloon(int bID);
    void destroyBalloon() { hideAllBalloons(); }
    void onClickedBalloon();
    /// The picture shown, or -1.
    int shownBalloon() const;

    void onCreated() override { hideAllBalloons(); }
};
