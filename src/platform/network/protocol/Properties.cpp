/*
 * Keeps properties in a vector, in the order in which their keys were first stored, and finds them
 * by linear scan. Each insertion goes through Store, which replaces the value of a known key, so
 * no key occurs twice.
 */
#include "platform/network/protocol/Properties.h"

namespace Halvesk {

const PropertyValue* Properties::Find(std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

void Properties::Merge(const Properties& changes) {
    for (const auto& [key, value] : changes.entries) {
        Store(key, value);
    }
    // Runs after the stores, so removing an absent key adds an entry that is dropped here.
    std::erase_if(entries, [](const Entry& entry) { return std::holds_alternative<std::monostate>(entry.second); });
}

Properties Properties::Only(const std::vector<std::string>& keys) const {
    Properties selection;
    for (const std::string& key : keys) {
        if (const PropertyValue* value = Find(key)) {
            selection.Store(key, *value);
        }
    }
    return selection;
}

void Properties::Store(std::string_view key, PropertyValue value) {
    for (Entry& entry : entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries.emplace_back(key, std::move(value));
}

} // namespace Halvesk
