#pragma once

#include "platform/math/Color.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace Halvesk {

/// A value that changes over 0..1, straight from key to key: `Gradient{{0, yellow}, {0.3f, red}, {1, clear}}`.
template <class Value>
class Ramp {
public:
    static constexpr std::size_t MaxKeys = 6;

    struct Key {
        float at;
        Value value;
    };

    constexpr Ramp() : Ramp(Value{}) {}
    constexpr Ramp(const Value& constant) : keys{Key{0, constant}}, count(1) {}
    /// At least one key, in rising order.
    constexpr Ramp(std::initializer_list<Key> list) : count(std::min(list.size(), MaxKeys)) {
        std::copy_n(list.begin(), count, keys.begin());
    }

    constexpr Value At(float t) const {
        for (std::size_t i = 1; i < count; ++i) {
            if (t < keys[i].at) {
                return Lerp(keys[i - 1].value, keys[i].value, InverseLerp(keys[i - 1].at, keys[i].at, t));
            }
        }
        return keys[count - 1].value;
    }
    /// Where the last key is.
    constexpr float End() const { return keys[count - 1].at; }
    /// The greatest value that it takes.
    constexpr Value Most() const {
        Value most = keys[0].value;
        for (std::size_t i = 1; i < count; ++i) {
            most = std::max(most, keys[i].value);
        }
        return most;
    }

private:
    std::array<Key, MaxKeys> keys{};
    std::size_t count;
};

using Gradient = Ramp<Color>;

} // namespace Halvesk
