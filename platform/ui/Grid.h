#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Signal.h"

#include <functional>
#include <vector>

namespace platform {

enum class GridArrangement { Horizontal, Vertical };
enum class GridSorting { None, Alphabetic, Custom };

/// Lays out its children in cells: along x then down (horizontal) or down then along x (vertical), wrapping
/// after `maxPerLine` cells. Works on inactive objects, as panels fill themselves before they show.
class Grid : public Component {
    MULVER_COMPONENT(Grid, Component)
public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    /// Cells per row (or column); 0 never wraps.
    int maxPerLine = 0;
    GridSorting sorting = GridSorting::None;
    /// Children switched off themselves take no cell.
    bool hideInactive = true;
    /// Reposition at the next update.
    bool repositionNow = false;
    std::function<bool(const SceneObject&, const SceneObject&)> customOrder;
    Signal<> onReposition;

    static void describe(Describe<Grid>& d);

    /// The children that take cells, in cell order.
    std::vector<SceneObject*> cellChildren() const;
    void reposition();

    void onStart() override { reposition(); }
    void onUpdate() override;
};

} // namespace platform
