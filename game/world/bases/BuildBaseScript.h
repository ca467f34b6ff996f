// provisional: completed by its owner
#pragma once

#include "framework/behaviours/KVOBehaviour.h"

#include <array>
#include <cstdint>

class BuildBaseScript : public KVOBehaviour {
    MULVER_COMPONENT(BuildBaseScript, KVOBehaviour)
public:
    bool isAlreadyBuild = false;
    void createBase(std::array<std::int32_t, 2> pos, int id);
    std::int64_t getDiamondCost() const;
    std::int64_t getMoneyCost() const;
    bool hasEnoughDiamonds() const;
    bool buildBase();
};
