/*
 * Draws one map cell by asking MapCellLook which layers are on, then giving the field and mineral
 * renderers their pictures for the active world. Cells are reused, so each call sets the active
 * state of every layer present.
 */
#include "game/world/preview/MapFieldScript.h"

#include "game/world/preview/MapPictures.h"
#include "game/world/tiles/TileSkin.h"

MULVER_REGISTER_COMPONENT(MapFieldScript)

void MapFieldScript::describe(platform::Describe<MapFieldScript>& d) {
    d.field("mMineral", &MapFieldScript::mMineral)
        .field("mField", &MapFieldScript::mField)
        .field("mBackground", &MapFieldScript::mBackground);
}

float MapFieldScript::mineralScale(MapCellLook::Kind kind, MineralType code) {
    if (kind == MapCellLook::Kind::HiddenMineral) return 1;
    return code == MineralType::mineral_coins ? 0.4f : 0.7f;
}

void MapFieldScript::setFieldAs(MineralType mineralType, double x, double y, float distanceToPlayer, int /*fX*/, int fY,
                                bool isUp) {
    // Rows grow downwards and the world's y upwards, hence the minus.
    object().setPosition({float(x), float(-y)});
    shown = MapCellLook::of(mineralType, distanceToPlayer, fY, isUp);
    const int world = TileSkin::activeWorld();
    if (mBackground) mBackground->setActive(shown.background);
    if (mField) {
        mField->object().setActive(shown.field);
        // Rock is drawn by the field layer, since its look has the mineral layer off.
        mField->setSprite(shown.kind == MapCellLook::Kind::Rock ? MapPictures::entry(world, MapCellLook::ROCK_ENTRY)
                                                                : MapPictures::ground(world, fY));
    }
    if (mMineral) {
        mMineral->object().setActive(shown.mineral);
        // Looks without a mineral may carry entry -1, so scale and sprite are set only here.
        if (shown.mineral) {
            const float scale = mineralScale(shown.kind, mineralType);
            mMineral->object().setLocalScale({scale, scale});
            mMineral->setSprite(MapPictures::entry(world, shown.entry));
        }
    }
}
