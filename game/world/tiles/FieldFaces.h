#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

/// The solid outline of one tile as four one-sided edges, each walked with the solid on its left. A face is
/// there only where the neighbour across it is not solid, and each end carries a ghost vertex that names how
/// the outline goes on: straight into the next tile's face, round the tile's own corner, or up the wall of a
/// neighbour. A body sliding across tiles then meets no seam.
class FieldFaces {
public:
    enum class Side : std::uint8_t { Top, Right, Bottom, Left };
    enum class Turn : std::uint8_t { Straight, Convex, Concave };

    struct Face {
        bool exposed = false;
        Turn prevTurn = Turn::Straight;
        Turn nextTurn = Turn::Straight;
        bool operator==(const Face&) const = default;
    };
    using Faces = std::array<Face, 4>;

    /// Which of the tile's eight neighbours are solid, by (dx, dy) in cells with y up: [dy + 1][dx + 1].
    using Around = std::array<std::array<bool, 3>, 3>;

    static Faces compute(const Around& solid);

    struct Segment {
        std::vector<platform::Vec2> points;
        platform::Vec2 prevGhost;
        platform::Vec2 nextGhost;
    };
    /// The edge of one face for a tile of `size` centred on its origin.
    static Segment segment(Side side, const Face& face, float size);
};
