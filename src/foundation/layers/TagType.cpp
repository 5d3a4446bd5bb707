/*
 * Keeps an object's tag as text, so both functions go through the name of the enum value.
 */
#include "foundation/layers/TagType.h"

#include "platform/scene/SceneObject.h"
#include "platform/system/EnumNames.h"

namespace Halvesk {

bool HasTag(const SceneObject& object, TagType tag) {
    return object.tag == EnumName(tag);
}

void SetTag(SceneObject& object, TagType tag) {
    object.tag = EnumName(tag);
}

} // namespace Halvesk
