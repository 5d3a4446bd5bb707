/*
 * Encrypts and decrypts bytes with OpenSSL's AES-256-GCM, and offers the digest, random bytes and
 * Base64. Encrypt and Decrypt share RunCipher and one layout: nonce, cipher text, tag. The key is
 * the SHA-256 digest of the passphrase, so both sides need the same passphrase and nothing else.
 * Decrypt gives nothing for input that fails the check, while a failure in Encrypt throws.
 */
#include "platform/system/Crypto.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>

namespace Halvesk {
namespace {

// This is the nonce length that OpenSSL assumes for GCM, and RunCipher sets no other. Both sizes
// are part of the sealed layout, so changing one makes existing data unreadable.
constexpr std::size_t NonceSize = 12;
constexpr std::size_t TagSize = 16;

const unsigned char* Octets(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* WritableOctets(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Turns the input into the output. The tag is written when encrypting, and checked when decrypting.
std::optional<std::string> RunCipher(bool isEncrypting, std::string_view input, std::string_view passphrase,
                                     std::string_view nonce, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    // The digest has 32 bytes, just what AES-256 takes, whatever the length of the passphrase.
    const std::string key = Crypto::Sha256(passphrase);
    // GCM adds no padding, so the output is as long as the input.
    std::string output(input.size(), '\0');
    int written = 0;
    // The first step that fails stops the chain. When decrypting, the tag must be set before the
    // final call, which checks it; when encrypting, it exists only after that call.
    const bool hasWorked =
        cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Octets(key), Octets(nonce), isEncrypting) &&
        EVP_CipherUpdate(cipher, WritableOctets(output), &written, Octets(input), static_cast<int>(input.size())) &&
        (isEncrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data())) &&
        EVP_CipherFinal_ex(cipher, WritableOctets(output) + written, &written) &&
        (!isEncrypting || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
    // Decrypted bytes are given out only after the tag has matched.
    return hasWorked ? std::optional(output) : std::nullopt;
}

} // namespace

std::string Crypto::Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Octets(bytes), bytes.size(), WritableOctets(digest));
    return digest;
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableOctets(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system gives no random numbers");
    }
    return bytes;
}

std::string Crypto::Encrypt(std::string_view bytes, std::string_view passphrase) {
    const std::string nonce = RandomBytes(NonceSize);
    std::string tag(TagSize, '\0');
    const std::string cipherText = RunCipher(true, bytes, passphrase, nonce, tag).value();
    // Five bytes of input become 12 + 5 + 16 = 33.
    return nonce + cipherText + tag;
}

std::optional<std::string> Crypto::Decrypt(std::string_view sealed, std::string_view passphrase) {
    // Also keeps the subtraction below from wrapping around; 28 bytes are the least, with an empty
    // cipher text.
    if (sealed.size() < NonceSize + TagSize) {
        return std::nullopt;
    }
    const std::string_view cipherText = sealed.substr(NonceSize, sealed.size() - NonceSize - TagSize);
    std::string tag(sealed.substr(sealed.size() - TagSize));
    return RunCipher(false, cipherText, passphrase, sealed.substr(0, NonceSize), tag);
}

std::string Crypto::ToBase64(std::string_view bytes) {
    // Each started group of three bytes gives four characters, and EVP_EncodeBlock adds a null
    // byte. Four bytes need 6 / 3 * 4 + 1 = 9, and the resize then cuts the text to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableOctets(text), Octets(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Crypto::FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int paddedSize = EVP_DecodeBlock(WritableOctets(bytes), Octets(text), static_cast<int>(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which 2 are padding,
    // leaving the one byte "M". Its failure value of -1 is below any padding and so gives nothing.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (paddedSize < padding) {
        return std::nullopt;
    }
    bytes.resize(paddedSize - padding);
    // Encoding again admits just one spelling of each value: "TR==" also decodes to "M", but that
    // encodes to "TQ==", so it is refused.
    return ToBase64(bytes) == text ? std::optional(bytes) : std::nullopt;
}

} // namespace Halvesk
