#pragma once

#include <string>
#include <typeinfo>

namespace Halvesk {

/// The class's name as the source writes it, without its namespace.
std::string TypeName(const std::type_info& type);

} // namespace Halvesk
