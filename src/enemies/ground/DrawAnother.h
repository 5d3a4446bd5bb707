#pragma once

#include "environment/sound/GenericPlaySoundController.h"

#include <iterator>

namespace Halvesk {

/// Draws an element of a list that is not empty, but not the one at `last` unless there is no other, and notes it
/// there.
template <class List>
auto& DrawAnother(List& list, int& last) {
    const int count = static_cast<int>(std::size(list));
    int index = AmbientRandom.Range(0, count);
    while (count > 1 && index == last) {
        index = AmbientRandom.Range(0, count);
    }
    last = index;
    return list[index];
}

} // namespace Halvesk
