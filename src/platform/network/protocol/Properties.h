#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Halvesk {

/// The value of one custom property. Writing "nothing" to a room or a player removes the key.
using PropertyValue = std::variant<std::monostate, bool, int, float, std::string>;

/// The custom properties of a room or a player, or a set of changes to them. Enumerations are kept as integers.
class Properties {
public:
    using Entry = std::pair<std::string, PropertyValue>;

    template <class T>
    Properties& Set(std::string_view key, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Store(key, static_cast<int>(value));
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            Store(key, std::string(value));
        } else {
            Store(key, value);
        }
        return *this;
    }

    /// Nothing if the key is absent or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
        const Stored* value = std::get_if<Stored>(Find(key));
        return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const PropertyValue* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return entries; }

    /// Takes over every change; one that holds nothing removes its key.
    void Merge(const Properties& changes);
    /// The entries with these keys, in their order.
    Properties Only(const std::vector<std::string>& keys) const;

    bool operator==(const Properties&) const = default;

private:
    void Store(std::string_view key, PropertyValue value);

    std::vector<Entry> entries;
};

} // namespace Halvesk
