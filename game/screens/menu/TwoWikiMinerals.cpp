/*
 * Passes two encyclopedia entries on to the row's cells, the first to one and the second to two,
 * skipping a missing cell.
 */
#include "game/screens/menu/TwoWikiMinerals.h"

#include "game/screens/menu/WikiMineralScript.h"

MULVER_REGISTER_COMPONENT(TwoWikiMinerals)

void TwoWikiMinerals::describe(platform::Describe<TwoWikiMinerals>& d) {
    d.field("one", &TwoWikiMinerals::one).field("two", &TwoWikiMinerals::two);
}

void TwoWikiMinerals::initWith(const WikiData& first, const WikiData& second) {
    if (one) one->createWikiMineral(first);
    if (two) two->createWikiMineral(second);
}
