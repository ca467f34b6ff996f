#include "platform/storage/nrbf/NrbfReader.h"
#include "platform/storage/nrbf/NrbfWriter.h"

#include "tests/platform/storage/nrbf/NrbfFixture.h"

#include <gtest/gtest.h>
#include <random>

using namespace platform;

namespace {

/// One random damage: flipped bits, an overwritten byte with a telling value, a cut, a repeated or removed slice.
std::vector<std::uint8_t> damage(std::vector<std::uint8_t> stream, std::mt19937& random) {
    auto position = [&] { return std::uniform_int_distribution<std::size_t>(0, stream.size() - 1)(random); };
    const int changes = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < changes && !stream.empty(); ++i) {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
        case 0: stream[position()] ^= std::uint8_t(1u << std::uniform_int_distribution<int>(0, 7)(random)); break;
        case 1: {
            static constexpr std::uint8_t telling[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0x09, 0x0d, 0x0e, 0x10};
            stream[position()] = telling[std::uniform_int_distribution<std::size_t>(0, std::size(telling) - 1)(random)];
            break;
        }
        case 2: stream.resize(position()); break;
        case 3: {
            const std::size_t from = position();
            const std::size_t length = std::min<std::size_t>(stream.size() - from, 1 + random() % 16);
            const std::vector<std::uint8_t> slice(stream.begin() + std::ptrdiff_t(from),
                                                  stream.begin() + std::ptrdiff_t(from + length));
            stream.insert(stream.begin() + std::ptrdiff_t(position()), slice.begin(), slice.end());
            break;
        }
        case 4: {
            const std::size_t from = position();
            const std::size_t length = std::min<std::size_t>(stream.size() - from, 1 + random() % 8);
            stream.erase(stream.begin() + std::ptrdiff_t(from), stream.begin() + std::ptrdiff_t(from + length));
            break;
        }
        default: stream[position()] = std::uint8_t(random()); break;
        }
    }
    return stream;
}

} // namespace

// Runs under AddressSanitizer in the dev build: any read outside the stream, leak or overflow fails it.
TEST(NrbfFuzz, DamagedStreamsAreRefusedOrReadNeverCrashed) {
    const auto valid = test::holderFixture();
    const NrbfReader reader({.allowedClasses = {"Holder", "Sample"}, .maxValues = 4096});
    std::mt19937 random(20240611);
    int accepted = 0;
    for (int run = 0; run < 20'000; ++run) {
        const auto stream = damage(valid, random);
        const auto result = reader.read(stream);
        if (!result.ok()) {
            EXPECT_TRUE(result.root.isNull());
            continue;
        }
        ++accepted;
        ASSERT_LE(result.bytesRead, stream.size());
        // Whatever the reader accepts is a consistent model: it writes and reads back.
        std::vector<std::uint8_t> rewritten;
        ASSERT_NO_THROW(rewritten = NrbfWriter::write(result.root)) << "run " << run;
        ASSERT_TRUE(reader.read(rewritten).ok()) << "run " << run;
    }
    // Some damage (a changed value byte) still leaves a valid stream.
    EXPECT_GT(accepted, 0);
}
