#include "platform/system/GameState.h"

#include <gmock/gmock.h>

namespace {

/// Every test starts from the game's state as a new process has it, whatever the tests before it left behind.
class FreshGameState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { Halvesk::GameState::ResetAll(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return RUN_ALL_TESTS();
}
