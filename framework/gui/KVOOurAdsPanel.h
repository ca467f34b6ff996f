#pragma once

#include "framework/gui/KVOGuiPanelInterface.h"

namespace platform {
class UISprite;
}
class KVOButton;

/// The panel of the game's own advertisement: a picture and a button, no behaviour of its own.
class KVOOurAdsPanel : public TulvoPanel {
    MULVER_COMPONENT(KVOOurAdsPanel, TulvoPanel)
public:
    platform::Ref<platform::UISprite> adsImage;
    platform::Ref<KVOButton> btnClickedOnAds;

    static void describe(platform::Describe<KVOOurAdsPanel>& d);
};

class TulvoOurAdsPanel : public KVOOurAdsPanel {
    MULVER_COMPONENT(TulvoOurAdsPanel, KVOOurAdsPanel)
};
