#include "tests/game/world/TileWorldFixture.h"

#include "platform/scene/AssetName.h"

namespace tile_test {

MULVER_REGISTER_COMPONENT(StandInPlayer)

void checkSpritesIn(platform::SpriteLibrary* library) {
    if (library)
        platform::AssetValidators::shared().set("sprite",
                                                [library](std::string_view name) { return library->exists(name); });
    else
        platform::AssetValidators::shared().remove("sprite");
}

} // namespace tile_test
