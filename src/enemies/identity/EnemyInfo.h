#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

/// Says what an enemy is. It sits on the root of every enemy and announces its coming and going.
class EnemyInfo : public Component {
public:
    static inline Event<Ref<EnemyInfo>> OnEnableEvent;
    static inline Event<Ref<EnemyInfo>> OnDisableEvent;

    // Set by the template.
    std::string enemyType; ///< The name of an `EnemyType` value.
    bool isFlying = false;
    bool isBoss = false;

    const std::string& EnemyType() const { return enemyType; }
    bool IsFlying() const { return isFlying; }
    bool IsBoss() const { return isBoss; }

private:
    void Enabled() override { OnEnableEvent(this); }
    void Disabled() override { OnDisableEvent(this); }
};

} // namespace Halvesk
