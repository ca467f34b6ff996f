#include "platform/ui/Grid.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace platform {

MULVER_REGISTER_COMPONENT(Grid)

void Grid::describe(Describe<Grid>& d) {
    d.field("arrangement", &Grid::arrangement)
        .field("cellWidth", &Grid::cellWidth)
        .field("cellHeight", &Grid::cellHeight)
        .field("maxPerLine", &Grid::maxPerLine)
        .field("sorting", &Grid::sorting)
        .field("hideInactive", &Grid::hideInactive)
        .field("repositionNow", &Grid::repositionNow);
}

std::vector<SceneObject*> Grid::cellChildren() const {
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < object().childCount(); ++i) {
        SceneObject& c = object().child(i);
        if (c.isAlive() && (!hideInactive || c.activeSelf())) children.push_back(&c);
    }
    if (sorting == GridSorting::Alphabetic)
        std::stable_sort(children.begin(), children.end(),
                         [](SceneObject* a, SceneObject* b) { return a->name() < b->name(); });
    else if (sorting == GridSorting::Custom && customOrder)
        std::stable_sort(children.begin(), children.end(),
                         [this](SceneObject* a, SceneObject* b) { return customOrder(*a, *b); });
    return children;
}

void Grid::reposition() {
    repositionNow = false;
    int index = 0;
    for (SceneObject* c : cellChildren()) {
        int along = maxPerLine > 0 ? index % maxPerLine : index;
        int across = maxPerLine > 0 ? index / maxPerLine : 0;
        Vec2 cell = arrangement == GridArrangement::Horizontal ? Vec2{float(along), float(across)}
                                                               : Vec2{float(across), float(along)};
        c->setLocalPosition({cell.x * cellWidth, -cell.y * cellHeight});
        ++index;
    }
    onReposition.emit();
}

void Grid::onUpdate() {
    if (repositionNow) reposition();
}

} // namespace platform
