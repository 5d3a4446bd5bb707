#include "foundation/pools/ParentReseter.h"

namespace Halvesk {

void ParentReseter::ResetElement() {
    if (initialParent) {
        Object().SetParent(initialParent);
    } else {
        initialParent = Object().Parent();
    }
}

} // namespace Halvesk
