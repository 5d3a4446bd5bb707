#pragma once

#include "support/InProcessGame.h"

namespace Halvesk {

/// A test with the whole game in this process.
class GameTest : public testing::Test, public InProcessGame {};

} // namespace Halvesk
