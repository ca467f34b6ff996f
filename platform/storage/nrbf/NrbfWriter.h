#pragma once

#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Writes one MS-NRBF stream in the layout of the platform's own serializer: the header, the root record, every
/// further object and array as a top-level record in the order first referenced (members refer to them by
/// MemberReference), strings inline, value types inline, a class's second object as ClassWithId, the libraries
/// before their first use and MessageEnd.
class NrbfWriter {
public:
    /// The root must be an object, an array or a string. A member whose value does not fit its declared type is a
    /// programming error (std::invalid_argument).
    static std::vector<std::uint8_t> write(const NrbfValue& root);
};

} // namespace platform
