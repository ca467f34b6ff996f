/*
 * Declares a button that shows one statistic as a picture, a name and a count, chosen by the id it
 * inherits.
 */
#pragma once

#include "framework/gui/KVOButtonBaseScript.h"

namespace platform {
class Label;
class UISprite;
} // namespace platform

/// One statistic; its id is the statistic.
class StatisticsButtonScript : public KVOButtonBaseScript {
    MULVER_COMPONENT(StatisticsButtonScript, KVOButtonBaseScript)
public:
    platform::Ref<platform::UISprite> mineralSprite;
    platform::Ref<platform::Label> tvCounter;
    platform::Ref<platform::Label> tvName;

    static void describe(platform::Describe<StatisticsButtonScript>& d);
    void initButton() override;

private:
    // The fallback of initButton for a mineral or treasure not found yet.
    void showUnknown();
};
