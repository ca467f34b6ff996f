/*
 * Registers the panel and its subclass, and describes the picture and button references under
 * their field names.
 */
#include "framework/gui/KVOOurAdsPanel.h"

#include "framework/gui/KVOButton.h"
#include "platform/ui/UISprite.h"

MULVER_REGISTER_COMPONENT(KVOOurAdsPanel)
MULVER_REGISTER_COMPONENT(TulvoOurAdsPanel)

void KVOOurAdsPanel::describe(platform::Describe<KVOOurAdsPanel>& d) {
    d.field("adsImage", &KVOOurAdsPanel::adsImage).field("btnClickedOnAds", &KVOOurAdsPanel::btnClickedOnAds);
}
