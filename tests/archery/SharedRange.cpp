/*
 * Sets up a match shared with a friend in another process and gives tests the means to act there
 * and compare both sides. Meet has to come first, since it launches this game, hosts, and lets the
 * friend join; the other methods use the client it stores. They wait until a thing has shown up on
 * the other side before they go on.
 */
#include "archery/SharedRange.h"

#include "archery/hits/HealthStateController.h"
#include "archery/slots/PlayerSpells.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "player/PlayerController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportsManager.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace Halvesk {

void SharedRange::Meet(std::optional<AbilityType> spell) {
    // The spell is written to the friend's own preferences before she is added, so that she finds
    // it there. Closing the file and clearing the cache keeps her slot out of this process.
    if (spell) {
        Folders::Choose(party.DataDir("Marian"));
        Preferences::Open(Folders::Current().settings / "preferences.txt");
        PlayerSpells::SetSpellSlot(SlotPostion::Top, *spell);
        Preferences::Close();
        PlayerSpells::ClearCachedSpellsAndSpellsSlots();
    }

    Launch({"--server", party.server.Address(), "--name", "Robin"});
    party.Include(*this);
    party.Host(*this);
    marian = &party.Add("Marian");
    party.Join(*marian);
    StartQuietWave();
    TeleportController::Instance()->HandleTeleportRequest(Archer(),
                                                          TeleportsManager::Instance()->GetTeleportColliderById(1));
    party.Step(1);
}

SceneObject& SharedRange::PutUpSharedOrc(const Vector3& position, float health) {
    SceneObject& orc = PutUpOrc(position, health);
    party.Await("the orc", [&] {
        // Objects are matched by place, so two orcs closer than half a unit could be mistaken for
        // each other.
        return std::ranges::any_of(marian->Find("EnemyInfo"),
                                   [&](const FoundObject& hers) { return Distance(hers.position, position) < 0.5f; });
    });
    party.Step(1);
    return orc;
}

void SharedRange::LetHerShoot(const Vector3& target, const std::string& slot, float thenWait) {
    // Counted before she shoots, so that a quick arrow is not missed. The wait ends with the first
    // new arrow; thenWait leaves time for its flight and for others of the same spell.
    const std::size_t earlier = arrows.size();
    marian->Shoot(target, slot);
    party.Await("her arrow", [&] { return arrows.size() > earlier; });
    party.Step(thenWait);
}

float SharedRange::HealthOf(const SceneObject& orc) {
    return orc.Get<HealthStateController>()->CurrentHealthPoints();
}

void SharedRange::ExpectTheSameArrowsHereAndThere(std::size_t count) {
    const std::vector<FoundObject> hers = marian->Find("ArrowEnemyHitController");
    // A failed assertion leaves just this helper, and the calling test runs on.
    ASSERT_EQ(hers.size(), count);
    for (const FoundObject& arrow : hers) {
        // The pairs are found by view id, so the order of her list does not matter.
        EXPECT_THAT(Network::FindView(arrow.viewId)->Object().Position(), IsNear(arrow.position, 0.05f));
    }
}

} // namespace Halvesk
