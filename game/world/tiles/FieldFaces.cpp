/*
 * Works out which sides of a solid tile are exposed and turns each exposed side into an edge with
 * a ghost vertex at either end. compute reads the eight neighbours and names the turn at both ends
 * of a face; segment then uses those turns to place the ghosts. Both walk the same axis table, so
 * they agree on which end comes first.
 */
#include "game/world/tiles/FieldFaces.h"

namespace {

struct Axes {
    int nx, ny; // outward normal
    int tx, ty; // walking direction: the normal turned a quarter anticlockwise
};

// Indexed by Side, so the rows must stay in the enum's order. Each walking direction is (-ny, nx):
// Top's normal (0, 1) gives (-1, 0), walked from right to left.
constexpr std::array<Axes, 4> AXES{{
    {0, 1, -1, 0},
    {1, 0, 0, 1},
    {0, -1, 1, 0},
    {-1, 0, 0, -1},
}};

// A missing neighbour alongside makes the corner convex, even when the diagonal cell is solid.
FieldFaces::Turn turnAt(bool alongSolid, bool beyondSolid) {
    if (!alongSolid) return FieldFaces::Turn::Convex;
    return beyondSolid ? FieldFaces::Turn::Concave : FieldFaces::Turn::Straight;
}

} // namespace

FieldFaces::Faces FieldFaces::compute(const Around& solid) {
    auto solidAt = [&](int dx, int dy) { return solid[dy + 1][dx + 1]; };
    Faces faces;
    for (std::size_t i = 0; i < AXES.size(); ++i) {
        const Axes& a = AXES[i];
        Face& face = faces[i];
        face.exposed = !solidAt(a.nx, a.ny);
        if (!face.exposed) continue;
        face.prevTurn = turnAt(solidAt(-a.tx, -a.ty), solidAt(-a.tx + a.nx, -a.ty + a.ny));
        face.nextTurn = turnAt(solidAt(a.tx, a.ty), solidAt(a.tx + a.nx, a.ty + a.ny));
    }
    return faces;
}

FieldFaces::Segment FieldFaces::segment(Side side, const Face& face, float size) {
    const Axes& a = AXES[std::size_t(side)];
    const float h = size / 2;
    const platform::Vec2 n{float(a.nx), float(a.ny)}, t{float(a.tx), float(a.ty)};
    // For Top with size 2, start is (1, 1) and end is (-1, 1); a convex next turn puts the ghost
    // at (-1, -1), the far end of the Left face.
    const platform::Vec2 start = n * h - t * h, end = n * h + t * h;
    auto ghost = [&](platform::Vec2 corner, platform::Vec2 along, Turn turn) {
        switch (turn) {
        case Turn::Straight: return corner + along * size;
        case Turn::Convex: return corner - n * size;
        case Turn::Concave: return corner + n * size;
        }
        return corner;
    };
    return {{start, end}, ghost(start, -t, face.prevTurn), ghost(end, t, face.nextTurn)};
}
