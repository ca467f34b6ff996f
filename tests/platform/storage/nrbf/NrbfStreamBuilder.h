#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform::test {

/// Assembles MS-NRBF bytes by hand, field by field as the format's documentation lays them out,
/// so that fixtures do not depend on the writer under test.
class NrbfStreamBuilder {
public:
    NrbfStreamBuilder& bytes(std::initializer_list<std::uint8_t> values) {
        data_.insert(data_.end(), values);
        return *this;
    }
    NrbfStreamBuilder& int32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) data_.push_back(std::uint8_t(std::uint32_t(value) >> (8 * i)));
        return *this;
    }
    /// LengthPrefixedString: the length in groups of seven bits, low group first.
    NrbfStreamBuilder& string(std::string_view text) {
        std::size_t length = text.size();
        do {
            data_.push_back(std::uint8_t((length & 0x7f) | (length > 0x7f ? 0x80 : 0)));
            length >>= 7;
        } while (length != 0);
        data_.insert(data_.end(), text.begin(), text.end());
        return *this;
    }
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
};

} // namespace platform::test
