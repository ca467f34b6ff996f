#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/screens/menu/WikiData.h"

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// One cell of the encyclopedia: name, picture and value once found, a placeholder before.
class WikiMineralScript : public KVOBehaviour {
    MULVER_COMPONENT(WikiMineralScript, KVOBehaviour)
public:
    static void describe(platform::Describe<WikiMineralScript>& d);

    platform::Ref<platform::Label> tvTitle;
    platform::Ref<platform::UISprite> spriteImage;
    platform::Ref<platform::Label> tvPrice;

    void createWikiMineral(const WikiData& entry);
};
