/*
 * Turns layer names into their index in the fixed table and back; the index is the drawing order,
 * so "Default" gives 2. The throwing lookup and the field parser both go through the optional one,
 * so names match exactly, case included.
 */
#include "platform/graphics/SortingLayer.h"

namespace platform {

std::optional<SortingLayer> SortingLayer::find(std::string_view name) {
    for (std::size_t i = 0; i < std::size(names); ++i)
        if (names[i] == name) return SortingLayer{int(i)};
    return std::nullopt;
}

SortingLayer SortingLayer::named(std::string_view name) {
    if (auto layer = find(name)) return *layer;
    throw ContentError("unknown sorting layer \"" + std::string(name) + "\"");
}

// An order outside the table, such as 10, gives an empty name.
std::string_view SortingLayer::name() const {
    return order >= 0 && order < int(std::size(names)) ? names[order] : std::string_view();
}

void FieldTraits<SortingLayer>::parse(SortingLayer& value, std::string_view text, FieldReader& reader, Component&) {
    auto layer = SortingLayer::find(fields::trim(text));
    if (!layer) reader.fail("unknown sorting layer \"" + std::string(text) + "\"");
    value = *layer;
}

} // namespace platform
