#pragma once

namespace Halvesk {

/// Where a dwarf, or the whole troop, stands between marching and holding the shield line.
enum class DwarfFormationState { DuringTransition = 0, Running = 1, Defensive = 2 };

/// One way of getting a dwarf from one formation into the other, over frames.
class IDwarfFormationTransitionState {
public:
    virtual void Initialize() = 0;
    virtual void HandleUpdate() = 0;

protected:
    ~IDwarfFormationTransitionState() = default;
};

} // namespace Halvesk
