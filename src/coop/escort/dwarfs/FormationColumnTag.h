#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

enum class ColumnTag { LeftColumn = 0, MiddleColumn = 1, RightColumn = 2 };

/// On a dwarf, its column and place in it; on a route point, the column that starts there.
class FormationColumnTag : public Component {
public:
    // Set by the template or the scene.
    Halvesk::ColumnTag columnTag = Halvesk::ColumnTag::MiddleColumn;
    int orderInCollumn = 1; ///< 1 at the front.
    /// What the dwarf keeps its distance to: the one ahead of it in the column.
    Ref<SceneObject> constDistanceTo;

    Halvesk::ColumnTag ColumnTag() const { return columnTag; }
    int OrderInCollumn() const { return orderInCollumn; }
    Ref<SceneObject> ConstDistanceTo() const { return constDistanceTo; }
};

} // namespace Halvesk
