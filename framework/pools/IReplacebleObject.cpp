/*
 * Builds the log line of a one-dimensional pool object; an ID of -1 in it means that no pool has
 * taken the object yet.
 */
#include "framework/pools/IReplacebleObject.h"

#include "framework/pools/PoolMath.h"
#include "platform/core/Log.h"

MULVER_REGISTER_COMPONENT(IReplacebleObject)

std::string IReplacebleObject::logObject() const {
    const auto at = object().position();
    std::string line = "ID: " + std::to_string(objectID) + " POS: " + std::to_string(objectPosition) + " VPOS " +
                       poolMath::text(at.x) + " " + poolMath::text(at.y);
    platform::logInfo(line);
    return line;
}
