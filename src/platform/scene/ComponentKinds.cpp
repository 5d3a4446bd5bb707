#include "platform/scene/ComponentKinds.h"

#include <vector>

namespace Halvesk {
namespace {

/// Made on first use, since the records are made while the program's statics are.
std::vector<const std::type_info*>& Kinds() {
    static std::vector<const std::type_info*> kinds;
    return kinds;
}

} // namespace

std::span<const std::type_info* const> ComponentKinds::All() {
    return Kinds();
}

bool ComponentKinds::Record(const std::type_info& type) {
    Kinds().push_back(&type);
    return true;
}

} // namespace Halvesk
