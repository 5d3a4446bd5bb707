#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halvesk {

/// Hashes and ciphers. Bytes are passed as strings.
namespace Crypto {

/// 32 bytes.
std::string Sha256(std::string_view bytes);
/// From the system's generator, whatever the game's seed.
std::string RandomBytes(std::size_t count);

/// AES-256-GCM under the passphrase's hash: a random nonce, the cipher text, then its tag.
std::string Encrypt(std::string_view bytes, std::string_view passphrase);
/// Nothing if the passphrase is another, or any byte was changed.
std::optional<std::string> Decrypt(std::string_view sealed, std::string_view passphrase);

std::string ToBase64(std::string_view bytes);
/// Nothing unless the text is exactly what ToBase64 gives for some bytes.
std::optional<std::string> FromBase64(std::string_view text);

} // namespace Crypto

} // namespace Halvesk
