/*
 * Computes cell rects from the parent's rect and an index; the children themselves are not touched
 * here. CellRect asks Columns for the count, then splits the index into column and row.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::VisitFields(FieldVisitor& v) {
    v("cellSize", cellSize);
    v("spacing", spacing);
    v("paddingLeft", paddingLeft);
    v("paddingTop", paddingTop);
    v("constraintCount", constraintCount);
}

int GridLayoutGroup::Columns(Rect parent, float unitScale) const {
    if (constraintCount > 0) return constraintCount;
    float step = (cellSize.x + spacing.x) * unitScale;
    // Written as a negated test so that a NaN step also ends here instead of reaching the
    // division.
    if (!(step > 0)) return 1;
    // The last column needs no spacing after it, so one is added back: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3 columns.
    float room = parent.width - paddingLeft * unitScale + spacing.x * unitScale;
    float fit = std::floor(room / step);
    // The cap keeps the float within int range before the cast.
    return fit >= 1 ? static_cast<int>(std::min(fit, 1e6f)) : 1;
}

Rect GridLayoutGroup::CellRect(Rect parent, float unitScale, int index) const {
    int cols = Columns(parent, unitScale);
    int col = index % cols, row = index / cols;
    float x = parent.x + (paddingLeft + static_cast<float>(col) * (cellSize.x + spacing.x)) * unitScale;
    // Screen y grows upwards, so rows are subtracted from the parent's top edge.
    float top = parent.y + parent.height -
                (paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y)) * unitScale;
    return Rect{x, top - cellSize.y * unitScale, cellSize.x * unitScale, cellSize.y * unitScale};
}

}  // namespace engine
