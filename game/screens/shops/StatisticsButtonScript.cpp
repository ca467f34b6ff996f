// provisional: completed by its owner
#include "game/screens/shops/StatisticsButtonScript.h"

MULVER_REGISTER_COMPONENT(StatisticsButtonScript)

void StatisticsButtonScript::describe(platform::Describe<StatisticsButtonScript>& d) {
    d.field("mineralSprite", &StatisticsButtonScript::mineralSprite)
        .field("tvCounter", &StatisticsButtonScript::tvCounter)
        .field("tvName", &StatisticsButtonScript::tvName);
}

void StatisticsButtonScript::initButton() {}
