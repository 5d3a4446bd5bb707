#pragma once

#include "platform/network/NetworkedComponent.h"

#include <string>

namespace Halvesk {

/// Whether a player is dead.
class PlayerDeathControllerCore : public NetworkedComponent {
public:
    /// These two are raised for the local player only.
    static inline Event<> OnDeathStart;
    static inline Event<> OnDeathEnd;
    /// With the kill message, when the death effect has ended and the player stays dead.
    static inline Event<std::string> OnPlayerDeath;

    virtual bool IsDead() const { return isDead; }
    virtual void SetIsDead(bool dead) { isDead = dead; }

protected:
    void CallOnDeathStart();
    void CallOnDeathEnd();

private:
    bool isDead = false;
};

} // namespace Halvesk
