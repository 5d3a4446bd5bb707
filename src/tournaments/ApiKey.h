#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Halvesk {

/// The secret that the service's writes must carry in their "x-api-key" header. It is never logged or shown.
class ApiKey {
public:
    static constexpr std::size_t MadeLength = 40;

    /// Reads the key from the first line of the file; when there is no file, makes one that only its owner can read,
    /// holding a new key of letters and digits. Throws when the file cannot be read or made, or holds no key.
    /// `isMade` tells which happened.
    static ApiKey FromFile(const std::filesystem::path& path, bool& isMade);

    /// Takes as long whatever the offered text, so that the time of an answer tells nothing of the key.
    bool Matches(std::string_view offered) const;

private:
    explicit ApiKey(std::string key) : key(std::move(key)) {}

    std::string key;
};

} // namespace Halvesk
