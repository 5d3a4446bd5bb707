#pragma once

#include <string>
#include <string_view>

namespace Halvesk {

/// The form in which room passwords are listed and compared.
class StringHasher {
public:
    /// 64 upper-case hexadecimal digits; the empty text gives the empty text.
    static std::string GetStringSha256Hash(std::string_view text);
};

} // namespace Halvesk
