#pragma once

#include "platform/storage/Data.h"

#include <vector>

namespace Halvesk {

/// Reads a list that a JSON object wraps as its member "Items".
class JsonHelper {
public:
    /// T reads itself with a static `T FromData(const Data&)`.
    template <class T>
    static std::vector<T> FromJson(const Data& json) {
        std::vector<T> items;
        for (const Data& item : json["Items"].Items()) {
            items.push_back(T::FromData(item));
        }
        return items;
    }
};

} // namespace Halvesk
