#pragma once
#include "engine/content/Registry.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Places the active children of its object in a grid of equal cells, row by row from the upper-left
// corner, so copies made at run time (bag slots, list rows) line up without positions of their own. A
// child's own anchors and offsets are not used; its Transform still scales it. Sizes are canvas units.
class GridLayoutGroup : public Component {
  public:
    ENGINE_TYPE_NAME(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    float paddingLeft = 0;
    float paddingTop = 0;
    int constraintCount = 0;  // columns; 0: as many as fit in the width (at least one)

    void VisitFields(FieldVisitor& v) override;

    int Columns(Rect parent, float unitScale) const;
    // The rect of the cell at `index` (0 upper-left) inside `parent` (pixels).
    Rect CellRect(Rect parent, float unitScale, int index) const;
};

}  // namespace engine
