/*
 * Packs integers, booleans and texts into tagged strings for Preferences and unpacks them again.
 * Each setter turns its value into bytes and hands them to WriteTyped; each getter takes bytes
 * from ReadTyped, which undoes the same steps in the opposite order, so the two have to change
 * together. Encrypted values depend on the shared passphrase, so TypedPrefsSetup::Awake has to run
 * before they are written or read.
 */
#include "progression/storage/TypedPrefs.h"

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Crypto.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <algorithm>
#include <optional>

namespace Halvesk {
namespace {

// A stored value is the type's tag, ":c" if it is encrypted, "|", and the value's bytes, reversed, in Base64.
constexpr std::string_view typedKeyPrefix = "ZAZ|";
constexpr std::string_view encryptedMark = ":c";
constexpr char payloadMark = '|';

struct StoredType {
    std::string_view tag;
    /// In bytes; none for any.
    std::optional<std::size_t> size;
};

constexpr StoredType storedInt{"i", 4};
constexpr StoredType storedBool{"b", 1};
constexpr StoredType storedString{"s"};

std::string TypedKey(std::string_view key) {
    // A key that already carries the prefix is kept, so both forms of a key reach the same entry.
    return std::string(key.starts_with(typedKeyPrefix) ? "" : typedKeyPrefix).append(key);
}

bool WriteTyped(std::string_view key, const StoredType& type, std::string bytes, TypedPrefs::Secrecy secrecy) {
    // A plain 300 has the bytes 2C 01 00 00, reversed 00 00 01 2C, and is stored as "i|AAABLA==".
    std::ranges::reverse(bytes);
    std::string head(type.tag);
    std::string payload = Crypto::ToBase64(bytes);
    if (secrecy == TypedPrefs::Secrecy::Encrypted) {
        if (TypedPrefs::passphrase.empty()) {
            Log::Error("Cannot encrypt \"{}\": no passphrase is set", key);
            return false;
        }
        head += encryptedMark;
        // What is encrypted is the Base64 text, not the raw bytes, and the result becomes Base64
        // again, so ReadTyped has to decode twice. The head stays readable, which lets the type be
        // checked before any decryption.
        payload = Crypto::ToBase64(Crypto::Encrypt(payload, TypedPrefs::passphrase));
    }
    Preferences::SetString(TypedKey(key), head + payloadMark + payload);
    return true;
}

std::optional<std::string> ReadTyped(std::string_view key, const StoredType& type) {
    // A key that was never stored is no error, so it gives nothing without a log entry, unlike the
    // refusals below.
    if (!Preferences::Has(TypedKey(key))) {
        return std::nullopt;
    }
    const auto refuse = [key](std::string_view reason) {
        Log::Error("Cannot read \"{}\": {}", key, reason);
        return std::nullopt;
    };

    const std::string stored = Preferences::GetString(TypedKey(key));
    const std::size_t headSize = stored.find(payloadMark);
    const std::string head = stored.substr(0, headSize);
    const bool isEncrypted = head == std::string(type.tag).append(encryptedMark);
    // An integer read as a text has the head "i", which is neither "s" nor "s:c". Without a
    // payload mark headSize is npos, and leaving here keeps headSize + 1 from wrapping round to 0
    // below.
    if (headSize == std::string::npos || (head != type.tag && !isEncrypted)) {
        return refuse("it is of another type");
    }
    if (isEncrypted && TypedPrefs::passphrase.empty()) {
        return refuse("no passphrase is set");
    }

    std::optional<std::string> bytes = Crypto::FromBase64(stored.substr(headSize + 1));
    if (bytes && isEncrypted) {
        const std::optional<std::string> payload = Crypto::Decrypt(*bytes, TypedPrefs::passphrase);
        bytes = payload ? Crypto::FromBase64(*payload) : std::nullopt;
    }
    // A text has no fixed size, so value_or compares its length with itself and any length passes.
    // For the other types this check is what lets GetInt shift by no more than 24 bits and GetBool
    // call front().
    if (!bytes || bytes->size() != type.size.value_or(bytes->size())) {
        return refuse("it is damaged");
    }
    std::ranges::reverse(*bytes);
    return bytes;
}

} // namespace

int TypedPrefs::GetInt(std::string_view key, int defaultValue) {
    const std::optional<std::string> bytes = ReadTyped(key, storedInt);
    if (!bytes) {
        return defaultValue;
    }
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < bytes->size(); ++index) {
        // The lowest byte comes first. The step through uint8_t keeps a negative char from
        // spreading its sign into the higher bits.
        value |= std::uint32_t{static_cast<std::uint8_t>((*bytes)[index])} << (8 * index);
    }
    return static_cast<int>(value);
}

bool TypedPrefs::GetBool(std::string_view key, bool defaultValue) {
    const std::optional<std::string> bytes = ReadTyped(key, storedBool);
    return bytes ? bytes->front() != 0 : defaultValue;
}

void TypedPrefs::Delete(std::string_view key) {
    Preferences::Delete(TypedKey(key));
}

std::string TypedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return ReadTyped(key, storedString).value_or(std::string(defaultValue));
}

bool TypedPrefs::SetInt(std::string_view key, int value, Secrecy secrecy) {
    std::string bytes;
    for (std::size_t index = 0; index < *storedInt.size; ++index) {
        bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * index));
    }
    return WriteTyped(key, storedInt, bytes, secrecy);
}

bool TypedPrefs::SetBool(std::string_view key, bool value, Secrecy secrecy) {
    return WriteTyped(key, storedBool, std::string(1, value ? 1 : 0), secrecy);
}

bool TypedPrefs::SetString(std::string_view key, std::string_view value, Secrecy secrecy) {
    return WriteTyped(key, storedString, std::string(value), secrecy);
}

void TypedPrefsSetup::Awake() {
    constexpr std::size_t passphraseBytes = 32;
    const std::filesystem::path file = Folders::Current().settings / "passphrase";
    std::error_code failure;
    if (!std::filesystem::exists(file, failure)) {
        if (!Files::Replace(file, Crypto::ToBase64(Crypto::RandomBytes(passphraseBytes)))) {
            Log::Error("Cannot write {}", file.string());
        }
        using std::filesystem::perms;
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write, failure);
    }
    // If the file cannot be read, the passphrase becomes empty: encrypted values are then refused,
    // while plain ones still work.
    TypedPrefs::passphrase = Trimmed(Files::Read(file).value_or(""));
}

} // namespace Halvesk
