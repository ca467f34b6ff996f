#pragma once

#include "platform/storage/nrbf/NrbfArray.h"
#include "platform/storage/nrbf/NrbfObject.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

namespace platform {

struct NrbfReadOptions {
    /// The only classes whose objects may appear, by class name (system classes included).
    std::set<std::string, std::less<>> allowedClasses;
    /// How deep records may nest, inline or through references.
    int maxDepth = 32;
    /// Members and non-primitive array elements in the whole stream; bounds what a short stream of null runs
    /// can make the reader allocate.
    std::size_t maxValues = std::size_t(1) << 20;
    /// What the model built from a stream may take, in bytes for each byte of the stream plus a fixed allowance.
    /// Class metadata is shared by every object of its class, so this holds for any stream of plain data.
    std::size_t allocationPerByte = 128;
    std::size_t allocationBase = std::size_t(1) << 16;
};

struct NrbfReadResult {
    NrbfValue root;
    /// Where the stream ended: the byte after MessageEnd. Bytes after it are not read.
    std::size_t bytesRead = 0;
    /// Why the stream was refused; empty when it was read.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Reads one MS-NRBF stream into the object model. It accepts the records the platform's serializer writes for
/// plain data (header, BinaryLibrary, ClassWithMembersAndTypes, SystemClassWithMembersAndTypes, ClassWithId,
/// BinaryObjectString, MemberPrimitiveTyped, MemberReference, ObjectNull, ObjectNullMultiple(256), the three single
/// arrays, single and jagged BinaryArray, MessageEnd) and refuses everything else: other record types, classes
/// not on the allow list, counts larger than the bytes left, streams that would take more memory than their size
/// allows, unknown or cyclic references, excessive depth.
/// It never throws and never trusts a length before checking it.
class NrbfReader {
public:
    explicit NrbfReader(NrbfReadOptions options) : options_(std::move(options)) {}

    NrbfReadResult read(std::span<const std::uint8_t> stream) const;

private:
    NrbfReadOptions options_;
};

} // namespace platform
