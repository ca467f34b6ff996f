// The MS-NRBF reader as the game and the framework use it: a stream of the classes a file may hold (the
// configuration, slot and object files), and a class-free one (byte-array and string files).
#include "platform/storage/nrbf/NrbfReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

constexpr std::string_view notAllowed = "class not allowed: ";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stream(data, size);
    // Allow, one after the other, the classes the stream names, as a file's own allow list would.
    platform::NrbfReadOptions options;
    options.maxValues = std::size_t(4) << 20; // the slot files' allowance
    for (int round = 0; round < 8; ++round) {
        const auto result = platform::NrbfReader(options).read(stream);
        const auto at = result.error.find(notAllowed);
        if (at == std::string::npos) break;
        options.allowedClasses.insert(result.error.substr(at + notAllowed.size()));
    }
    (void)platform::NrbfReader(platform::NrbfReadOptions{}).read(stream);
    return 0;
}
