// provisional: completed by its owner
#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "platform/ui/Label.h"
#include "platform/ui/UISprite.h"

class StatisticsButtonScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(StatisticsButtonScript, KVOButtonBaseScript)
public:
    static void describe(platform::Describe<StatisticsButtonScript>& d);

    platform::Ref<platform::UISprite> mineralSprite;
    platform::Ref<platform::Label> tvCounter;
    platform::Ref<platform::Label> tvName;

    void initButton() override;
};
