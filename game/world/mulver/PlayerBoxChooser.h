#pragma once

#include "framework/behaviours/KVOBehaviour.h"

class Field;

/// The tile a sensor of the Mulver touches: on the child "boxChooser" the tile under it, on "boxChooserR"
/// the tile in front. `fieldToDig` x is -1 while it touches none.
class PlayerBoxChooser : public KVOBehaviour {
    MULVER_COMPONENT(PlayerBoxChooser, KVOBehaviour)
public:
    PlayerBoxChooser();

    int fieldTag;
    platform::Vec2 fieldToDig{-1, 1};
    platform::Vec2 belowFieldPos{-1, -1};
    platform::Ref<Field> belowField;

    void clear();

    void onTriggerStay(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};
