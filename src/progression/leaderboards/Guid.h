#pragma once

#include <string>

namespace Halvesk {

/// A random id of 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string NewGuid();

} // namespace Halvesk
