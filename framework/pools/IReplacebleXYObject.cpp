/*
 * Builds the log line of a two-dimensional pool object, with column before row, so its cell can be
 * compared with the world position that follows.
 */
#include "framework/pools/IReplacebleXYObject.h"

#include "framework/pools/PoolMath.h"
#include "platform/core/Log.h"

MULVER_REGISTER_COMPONENT(IReplacebleXYObject)

std::string IReplacebleXYObject::logObject() const {
    const auto at = object().position();
    std::string line = "ID: " + std::to_string(objectID) + " POS: " + std::to_string(objectPositionX) + " " +
                       std::to_string(objectPositionY) + " VPOS " + poolMath::text(at.x) + " " + poolMath::text(at.y);
    platform::logInfo(line);
    return line;
}
