/*
 * Pushes each GameState onto one linked list, whose head is constant-initialised so that
 * constructors running at program start find it ready.
 */
#include "platform/system/GameState.h"

namespace Halvesk {
namespace {

constinit const GameState* first = nullptr;

} // namespace

GameState::GameState(void (*reset)(const GameState&)) : reset(reset), next(first) {
    first = this;
}

void GameState::ResetAll() {
    for (const GameState* state = first; state; state = state->next) {
        state->reset(*state);
    }
}

} // namespace Halvesk
