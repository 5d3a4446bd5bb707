#include "content/Content.h"

namespace Halvesk {

void RegisterContent(const char* /*buildName*/) {}

} // namespace Halvesk
