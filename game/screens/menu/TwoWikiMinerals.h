#pragma once

#include "framework/gui/KVOButtonBaseScript.h"
#include "game/screens/menu/WikiData.h"

class WikiMineralScript;

/// A row of the encyclopedia: two entries side by side.
class TwoWikiMinerals : public KVOButtonBaseScript {
    MULVER_COMPONENT(TwoWikiMinerals, KVOButtonBaseScript)
public:
    static void describe(platform::Describe<TwoWikiMinerals>& d);

    platform::Ref<WikiMineralScript> one;
    platform::Ref<WikiMineralScript> two;

    void initButton() override {}
    void initWith(const WikiData& first, const WikiData& second);
};
