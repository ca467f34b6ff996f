#include "tests/game/world/TileWorldFixture.h"

namespace tile_test {

MULVER_REGISTER_COMPONENT(StandInPlayer)

} // namespace tile_test
