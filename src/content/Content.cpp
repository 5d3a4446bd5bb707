#include "content/Content.h"

#include "content/CollisionMatrix.h"
#include "content/scenes/maps/MapScenes.h"

namespace Halvesk {

void RegisterContent(const char* /*buildName*/) {
    SetUpCollisionMatrix();
    RegisterMapScenes();
}

} // namespace Halvesk
