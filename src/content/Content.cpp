#include "content/Content.h"

#include "content/CollisionMatrix.h"

namespace Halvesk {

void RegisterContent(const char* /*buildName*/) {
    SetUpCollisionMatrix();
}

} // namespace Halvesk
