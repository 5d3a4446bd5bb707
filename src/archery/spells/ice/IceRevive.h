#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// Brings a dead team-mate back at once. Every client that sees the hit asks; the first to be heard does it.
class IceRevive : public ArrowSpell {
public:
    static void DeclareCalls(RemoteCalls<IceRevive>& calls);

private:
    void Strike(const Collision& collision) override;

    void RevivePlayer(const Collision& collision);
    void RpcTryRevivePlayer();
};

} // namespace Halvesk
