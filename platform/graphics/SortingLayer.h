#pragma once

#include "platform/scene/FieldTraits.h"

#include <optional>
#include <span>
#include <string_view>

namespace platform {

/// A drawing band: every drawable of a lower layer is drawn before any of a higher one. Content names layers;
/// the table is fixed and ordered back to front.
struct SortingLayer {
    int order = 0;

    static constexpr std::string_view names[] = {"Background", "Parallax", "Default", "Field",      "FieldsMap",
                                                 "Items",      "Player",   "Effects", "Foreground", "UI"};
    static SortingLayer background() { return {0}; }
    static SortingLayer defaultLayer() { return {2}; }
    static SortingLayer ui() { return {9}; }
    static std::optional<SortingLayer> find(std::string_view name);
    /// The layer of that name; a ContentError when there is none.
    static SortingLayer named(std::string_view name);
    std::string_view name() const;
    constexpr bool operator==(const SortingLayer&) const = default;
    constexpr auto operator<=>(const SortingLayer&) const = default;
};

template <>
struct FieldTraits<SortingLayer> {
    static void parse(SortingLayer& value, std::string_view text, FieldReader& reader, Component&);
    static void copy(const SortingLayer& from, SortingLayer& to, const CloneMap&) { to = from; }
};

} // namespace platform
