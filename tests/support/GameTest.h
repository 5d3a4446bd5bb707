#pragma once

#include "support/InProcessGame.h"

namespace Halvesk {

/// A test with the whole game in its own process. A process can run only one such test: use CTest, or --gtest_filter.
class GameTest : public testing::Test, public InProcessGame {};

} // namespace Halvesk
