#pragma once

#include "framework/behaviours/KVOBehaviour.h"
#include "game/world/cells/MineralType.h"
#include "game/world/preview/MapCellLook.h"
#include "platform/graphics/SpriteRenderer.h"

/// One cell of the map: a dark background, the cell's ground picture and a picture of what it holds.
class MapFieldScript : public KVOBehaviour {
    MULVER_COMPONENT(MapFieldScript, KVOBehaviour)
public:
    static void describe(platform::Describe<MapFieldScript>& d);

    platform::Ref<platform::SpriteRenderer> mMineral;
    platform::Ref<platform::SpriteRenderer> mField;
    platform::Ref<platform::SceneObject> mBackground;

    /// Draws world cell (fX, fY) of that code at (x, -y); `distanceToPlayer` in world units.
    void setFieldAs(MineralType mineralType, double x, double y, float distanceToPlayer, int fX, int fY, bool isUp);
    /// The scale of the mineral layer for a look of that code: the diamond is drawn smaller, a hidden
    /// mineral at full size.
    static float mineralScale(MapCellLook::Kind kind, MineralType code);
    /// The look drawn last.
    const MapCellLook& look() const { return shown; }

private:
    MapCellLook shown;
};
