/*
 * Loads the service's key from its file, or draws a random one and writes the file when there is
 * none, and then compares offered keys with it. A file that exists is never replaced: if it is
 * unreadable or blank, loading throws.
 */
#include "tournaments/ApiKey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Halvesk {
namespace {

using Digest = std::array<unsigned char, 32>;

// The digest has 32 bytes whatever the text's length, which lets Matches compare keys of unequal
// length with CRYPTO_memcmp.
Digest DigestOf(std::string_view text) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("cannot hash a key");
    }
    return digest;
}

std::string NewKey() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string key;
    while (key.size() < ApiKey::MadeLength) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) {
            throw std::runtime_error("cannot draw a new key");
        }
        // Bytes past the last whole multiple of the alphabet are drawn again, so that every letter is as likely.
        if (byte < 256 - 256 % alphabet.size()) {
            // With 62 letters the bytes 0 to 247 are kept, four for each letter: 0, 62, 124 and
            // 186 all give 'A'.
            key += alphabet[byte % alphabet.size()];
        }
    }
    return key;
}

std::string WithoutSpaceAround(std::string text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    // A blank line has no last letter and is erased whole. The '\r' covers files saved with
    // Windows line ends.
    text.erase(end == std::string::npos ? 0 : end + 1);
    text.erase(0, text.find_first_not_of(" \t"));
    return text;
}

} // namespace

ApiKey ApiKey::FromFile(const std::filesystem::path& path, bool& isMade) {
    isMade = false;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream file(path);
        std::string line;
        if (!file) {
            throw std::runtime_error("cannot read the key file " + path.string());
        }
        std::getline(file, line);
        std::string key = WithoutSpaceAround(line);
        if (key.empty()) {
            throw std::runtime_error("the key file " + path.string() + " holds no key");
        }
        return ApiKey(std::move(key));
    }
    // A failed lookup also reads as "does not exist", so it must be told apart before a file is
    // made.
    if (error) {
        throw std::runtime_error("cannot look for the key file " + path.string() + ": " + error.message());
    }
    // O_EXCL makes this fail if another process has made the file since the check, instead of
    // writing over its key.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw std::runtime_error("cannot make the key file " + path.string() + ": " + std::strerror(errno));
    }
    std::string key = NewKey();
    const std::string line = key + "\n";
    const bool isWritten = write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    // The descriptor is closed even after a failed write. A file cut short is removed, or the next
    // start would take its part of a key for the whole.
    if (close(descriptor) != 0 || !isWritten) {
        unlink(path.c_str());
        throw std::runtime_error("cannot write the key file " + path.string());
    }
    isMade = true;
    return ApiKey(std::move(key));
}

bool ApiKey::Matches(std::string_view offered) const {
    const Digest expected = DigestOf(key);
    const Digest given = DigestOf(offered);
    return CRYPTO_memcmp(expected.data(), given.data(), expected.size()) == 0;
}

} // namespace Halvesk
