#pragma once

#include <stdexcept>

namespace Halvesk {

/// Ends the program with its text as the one line that tells the player why: a broken data file, a folder that
/// cannot be written. No callback guard stops it.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Halvesk
