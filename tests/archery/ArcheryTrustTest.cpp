/*
 * Checks that the hosting game obeys calls on arrows, bows and spells only when they come from the
 * owner and name fitting objects. The fixture hosts a match on an in-memory server and lets two
 * handwritten clients join: the caster, who owns the objects under test, and the forger, who owns
 * none of them. A test has the caster create objects, sends raw calls from either guest and steps
 * the game to see whether the effect appears in the host's scene.
 */
#include "archery/ShootingRange.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowFlyController.h"
#include "archery/bow/BowController.h"
#include "archery/spells/Spells.h"
#include "archery/spells/dark/DarkTrap.h"
#include "archery/spells/dark/HomingController.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "content/templates/player/PlayerTemplate.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scenes.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

/// Comes first among the bases, because the game's connection must not outlive it.
struct WithMemoryServer {
    MemoryServer server;
};

/// This client hosts a match. A caster and a forger, who both speak the protocol by hand, have joined it.
class ArcheryTrustTest : public WithMemoryServer, public ShootingRange {
protected:
    // CastersOwn numbers its views from this actor's range, so the caster must be the first guest
    // to join after the host.
    static constexpr int CasterActor = 2;
    static constexpr int NoSuchView = 777'777;

    void SetUp() override {
        GoToMainMenu();
        // Must be in place before the menu is clicked through, since the game then connects to the
        // test's own server.
        NetworkRuntime::SetConnector([this](std::string_view) { return server.Open(); });
        for (const char* button : {"Multiplayer", "Connect_eu", "Create", "ElvenTown", "Create", "Create"}) {
            Click(button);
            Step(1);
        }
        Until("GameController state: Menu");
        for (std::optional<WireClient>* guest : {&caster, &forger}) {
            // Both guests give the same version and region as the host and find the match by its
            // room's name, so the room must exist by now.
            guest->emplace(server.Open(), Network::Settings().applicationVersion, "eu");
            (*guest)->Join(Network::CurrentRoom()->Name());
        }
        Step(0.5f);
    }

    SceneObject& CastersOwn(const Template& original) {
        const int views =
            static_cast<int>(original.Prototype().GetAllInChildren<NetworkView>(Inactive::Include).size());
        // Reserves one number per view, inactive ones included: an object with three views takes
        // first to first + 2, and the next object starts at first + 3. Too small a step would give
        // two objects the same number.
        const int first = std::exchange(nextView, nextView + views);
        caster->Send(Wire::Create{.templateName = original.Name(), .firstViewId = first, .viewCount = views});
        Step(0.1f);
        return Network::FindView(first)->Object();
    }

    static const Template& TemplateOf(AbilityType spell) {
        return Spells::Instance()->GetSpellByType(spell)->AbilityData().prefab;
    }
    // Searches upward, so a part such as the bow can be passed although the view belongs to an
    // object above it.
    static int IdOf(const SceneObject& object) { return object.GetInParents<NetworkView>()->Id(); }

    /// Whether the condition comes true once the sender has made that call.
    template <class... Values>
    bool Achieves(WireClient& sender, const std::function<bool()>& effect, const SceneObject& on, const char* name,
                  const Values&... values) {
        CallFrom(sender, IdOf(on), name, values...);
        return StepUntil(effect, 0.2f);
    }

    template <class... Values>
    void ExpectOnlyTheOwnerMay(const std::function<bool()>& effect, const SceneObject& on, const char* name,
                               const Values&... values) {
        // The forger must try first: once the caster has succeeded the effect is there, and a
        // refused call would look obeyed. The caster's success with the same values then shows
        // that the forger was not refused for a malformed call.
        EXPECT_FALSE(Achieves(*forger, effect, on, name, values...)) << name;
        EXPECT_TRUE(Achieves(*caster, effect, on, name, values...)) << name;
    }

    std::optional<WireClient> caster;
    std::optional<WireClient> forger;
    int nextView = CasterActor * Protocol::ViewsPerActor + 1;
};

TEST_F(ArcheryTrustTest, OnlyItsOwnerLaunchesArmsSplitsOrSteersAnArrow) {
    const SceneObject& bow = CastersOwn(PlayerTemplate()).GetInChildren<BowController>(Inactive::Include)->Object();
    const SceneObject& arrow = CastersOwn(ArrowTemplate());
    const SceneObject& extra = CastersOwn(ArrowTemplate());
    const SceneObject& rain = CastersOwn(TemplateOf(AbilityType::FireArrowRain));
    // Created by this client, so it belongs to the host and not to the caster.
    const SceneObject& mine = *Network::Instantiate(ArrowTemplate().Name());
    const SceneObject& orc = PutUpOrc(Spot);
    const auto isFired = [](const SceneObject& object) {
        return [&object] { return object.Get<ArrowFlyController>()->IsFired(); };
    };
    const auto isArmed = [&] { return arrow.Get<ArrowEnemyHitController>()->Ability() != nullptr; };
    // The arrow is launched along the right axis with no speed in z, so a z speed above 0.1 shows
    // that it was steered.
    const auto turnsToOrc = [&] { return arrow.Get<RigidBody>()->velocity.z > 0.1f; };
    const Vector3 start{0, 200, 0};
    const Vector3 velocity = Axis::Right * 10;

    // The sender owns the bow and the rain here, so what must be refused is the argument: a view
    // that doesn't exist, an orc, or the host's own arrow.
    for (const int wrong : {NoSuchView, IdOf(orc), IdOf(mine)}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(
            Achieves(*caster, isFired(mine), bow, "ReleaseArrow", wrong, start, Vector3{}, Vector3{1}, velocity));
        EXPECT_FALSE(Achieves(*caster, isArmed, bow, "AssignAbility", IdOf(arrow), wrong));
        EXPECT_FALSE(Achieves(*caster, isFired(mine), rain, "RpcSetAdditionalArrow", wrong, IdOf(arrow), 5.0f));
    }

    // The order matters from here on: the launched arrow is the one that the rain's call refers to
    // and that the homing calls then steer.
    ExpectOnlyTheOwnerMay(isFired(arrow), bow, "ReleaseArrow", IdOf(arrow), start, Vector3{}, Vector3{1}, velocity);
    ExpectOnlyTheOwnerMay(isArmed, bow, "AssignAbility", IdOf(arrow), IdOf(rain));
    ExpectOnlyTheOwnerMay(isFired(extra), rain, "RpcSetAdditionalArrow", IdOf(extra), IdOf(arrow), 5.0f);
    arrow.Get<HomingController>()->SetIsHoming(true);
    // Even the owner can't turn the arrow towards a view that doesn't exist; the course must still
    // be straight when the forger tries next.
    EXPECT_FALSE(Achieves(*caster, turnsToOrc, arrow, "RPCSetHomingTarget", NoSuchView));
    ExpectOnlyTheOwnerMay(turnsToOrc, arrow, "RPCSetHomingTarget", IdOf(orc));
}

TEST_F(ArcheryTrustTest, OnlyItsOwnerSpringsSetsOffOrEndsASpell) {
    const DarkTrap& trap = *CastersOwn(TemplateOf(AbilityType::PortalOfDeath)).Get<DarkTrap>();
    // The caster streams the trap's place before the call, and the check after the rise expects
    // the trap to stand there.
    StreamFrom(*caster, trap.ViewId(), Encoded(Spot, Axis::Up, true));
    const auto rises = [&] { return trap.dragParent->LocalPosition().y > 0; };
    // The views named in the call don't exist, yet the trap must still rise for its owner.
    ExpectOnlyTheOwnerMay(rises, trap.Object(), "AnimateTrapRPC", std::vector{NoSuchView}, NoSuchView);
    EXPECT_THAT(Flat(trap.dragParent->Position()), IsNear(Spot));

    const SceneObject& chaos = CastersOwn(TemplateOf(AbilityType::Chaos));
    const auto shows = [](const char* name) { return [name] { return Scenes::FindObject(name) != nullptr; }; };
    ExpectOnlyTheOwnerMay(shows("MajorChaosBlast"), chaos, "PlayerMajorExplosionFX", Spot);
    ExpectOnlyTheOwnerMay(shows("MinorChaosBlast"), chaos, "PlayerMinorExplosionFX", Spot);

    const SceneObject& mine = *Network::Instantiate(TemplateOf(AbilityType::FireExplosion).Name());
    CallFrom(*forger, IdOf(mine), "StartPhotonDestroySpellWithDelayRoutine");
    // The host's spell must stay active for the whole wait, so this check runs its full length
    // when it passes.
    EXPECT_FALSE(StepUntil([&] { return !mine.IsActive(); }, 5));
    // One refusal for each of the forger's calls: the trap, the two blasts and the host's spell.
    // The caster's three calls must add none.
    EXPECT_EQ(Logged("that player may not send it"), 4);
}

} // namespace
} // namespace Halvesk
