#pragma once

#include "foundation/quality/ISettable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

/// Has every ISettable of the level, active or not, pick its references.
class ReferenceSetterController : public Component {
public:
    void Initialize() { CallAllReferenceSetters(); }
    void CallAllReferenceSetters();

private:
    std::vector<Ref<ISettable>> referenceSetters;
};

} // namespace Halvesk
