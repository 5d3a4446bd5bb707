/*
 * Breaks, throws and drops the props of a running match and checks what becomes of them. The
 * fixture starts the match and picks the crate and the keg nearest to the first platform; the
 * tests then act through arrows, the player's hand, enemies or by placing a body directly.
 * Positions are noted before the event, since the props move or come apart in it. After that, time
 * is stepped until a flag or a sound shows that it happened, with a limit in seconds.
 */
#include "archery/hits/EnemyGetHitController.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "enemies/axes/AxeController.h"
#include "enemies/axes/AxeSnapper.h"
#include "enemies/death/ExplodeObject.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "environment/props/DestructibleLanternController.h"
#include "environment/props/GlassPieceStayer.h"
#include "environment/props/ObjectExploder.h"
#include "environment/props/PickableObject.h"
#include "environment/props/ShowDust.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "player/items/PickableInteracter.h"
#include "player/teleport/TeleportCollider.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Halvesk {
namespace {

class PropsTest : public GameTest {
protected:
    /// The crate and the keg on the platform where the player starts.
    void SetUp() override {
        StartMatch();
        const Vector3 here = Platform(0).Object().Position();
        // Returns a copy of the found reference, so it stays valid after the temporary list passed
        // in is gone. The list must not be empty, as the result of the search is dereferenced
        // unchecked.
        const auto nearest = [&](const auto& all) {
            return *std::ranges::min_element(
                all, {}, [&](const auto& item) { return Distance(item->Object().Position(), here); });
        };
        crate = nearest(Scenes::FindAll<ObjectExploder>());
        keg = nearest(Scenes::FindAll<PickableObject>());
        // Stops the test if the nearest crate belongs to some other platform, where the shots and
        // reaches below would make no sense.
        ASSERT_LT(Distance(crate->Object().Position(), here), 3);
    }

    Ref<ObjectExploder> crate;
    Ref<PickableObject> keg;
};

TEST_F(PropsTest, AnArrowBreaksTheCrateOnceIntoBoardsThatFlyOnAndItsKegFalls) {
    // Both places are read while the crate is whole, as they are the base for measuring how far
    // the boards and the keg have moved.
    const Vector3 middle = crate->Object().Position();
    const Vector3 kegBefore = keg->Object().Position();
    Shoot(middle);
    ASSERT_TRUE(StepUntil([&] { return crate->WasExploded(); }, 2));
    const Ref<ExplodeObject> burst = crate->explode;
    EXPECT_TRUE(burst->objectToActivate->IsActive());
    EXPECT_TRUE(crate->objectWithExplosionSound->Get<AudioSource>()->IsPlaying());
    EXPECT_FALSE(crate->objectWithExplosionSound->Parent()) << "the sound stays where the crate stood";

    // Away from where the arrow came from, and down.
    const Vector3 flight = Flat(middle - Platform(0).Object().Position());
    Step(0.5f);
    float along = 0;
    for (const Ref<MeshRenderer>& board : burst->listOfAllRenderers) {
        // Adds up how far each board has come along the arrow's way; boards flying back count as
        // negative. The average has to exceed 0.2, so single strays do no harm.
        along += Dot(board->Object().Position() - middle, Normalized(flight));
    }
    EXPECT_GT(along / static_cast<float>(burst->listOfAllRenderers.size()), 0.2f);
    EXPECT_LT(keg->Object().Position().y, kegBefore.y - 0.3f) << "nothing holds the keg up";

    // The boards are no crate: another arrow through them sets nothing off again.
    const Vector3 board = burst->listOfAllRenderers.front()->Object().Position();
    Shoot(board);
    Step(1);
    EXPECT_TRUE(crate->WasExploded());
    // Long enough for the clearing away, 13.5 seconds after the burst in all.
    Step(12);
    EXPECT_FALSE(burst->objectToActivate->IsActive()) << "the boards are cleared away";
}

TEST_F(PropsTest, AKegGoesWhereTheHandThrowsItAndKnocksWhereItLandsAndAKegHeldStillDropsStraight) {
    const Ref<RigidBody> body = keg->myRigidbody;
    const Vector3 start = keg->Object().Position();
    // The hand is brought to the keg and given a moment there before the grip closes, so that the
    // keg is within reach when the button goes down.
    Reach(*this, "right", start, Platform(0));
    Step(0.1f);
    SetInput(*this, "right.grip", 1);
    Step(0.2f);
    ASSERT_TRUE(body->IsKinematic()) << "in the hand";

    // Held still for a while, it falls from the hand with nothing to carry it sideways.
    SetInput(*this, "right.grip", 0);
    Step(1.0f / 90);
    EXPECT_FALSE(body->IsKinematic());
    // Only the level part of the velocity is checked, because one frame of falling already gives
    // it some speed downwards.
    EXPECT_LT(Length(Flat(body->velocity)), 0.05f);
    // The keg has to lie still before its position is read for the second grip, or the hand would
    // reach for a place it has left.
    ASSERT_TRUE(StepUntil([&] { return Length(body->velocity) < 0.01f; }, 5));

    // Picked up again and swung out to the right and up, then let go while moving.
    const Vector3 lying = keg->Object().Position();
    Reach(*this, "right", lying, Platform(0));
    Step(0.1f);
    SetInput(*this, "right.grip", 1);
    Step(0.2f);
    const Vector3 swing = Normalized(Platform(0).Object().Right() + Axis::Up * 0.5f);
    Vector3 hand = keg->Object().Position();
    for (int frame = 0; frame < 20; ++frame) {
        // At 90 frames a second, 0.08 units a frame is a hand speed of 7.2 units a second, and the
        // 20 frames carry it 1.6 units.
        hand += swing * 0.08f;
        Reach(*this, "right", hand, Platform(0));
        Step(1.0f / 90);
    }
    SetInput(*this, "right.grip", 0);
    // The hand moves on in the very frame in which the grip opens. If it stopped here, the keg
    // would be let go by a hand at rest and not be thrown.
    hand += swing * 0.08f;
    Reach(*this, "right", hand, Platform(0));
    Step(1.0f / 90);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9 allows
    // about 26 degrees off the swing.
    EXPECT_GT(Dot(Normalized(body->velocity), swing), 0.9f) << "thrown the way it was swung";
    EXPECT_GT(Length(body->velocity), 1);

    // It knocks where it lands, which is heard beside it.
    const auto knocks = [&] {
        int playing = 0;
        for (const Ref<AudioSource>& source : keg->Object().GetAll<AudioSource>()) {
            // Only sources playing one of the knock clips count, so another sound on the keg is
            // not taken for a landing.
            playing += source->IsPlaying() && std::ranges::count(EnvironmentSounds::KegKnocks(), source->clip) > 0;
        }
        return playing;
    };
    EXPECT_EQ(knocks(), 0) << "silent in the air";
    EXPECT_TRUE(StepUntil([&] { return knocks() > 0; }, 3)) << "heard as it lands";
}

TEST_F(PropsTest, AnArrowShattersThePaneAndOneSetOfItsPiecesStaysInTheFrame) {
    // This form of min returns the element by value, so the pane outlives the temporary list it
    // was found in.
    const Ref<GlassPieceStayer> pane = std::ranges::min(Scenes::FindAll<GlassPieceStayer>(), {}, [](const auto& pane) {
        return Distance(pane->Object().Position(), Platform(0).Object().Position());
    });
    // The random number chooses which set of pieces stays in the frame. It is read before the
    // shot, so the test knows beforehand which pieces must not move.
    const std::vector<Ref<MeshRenderer>>& staying =
        pane->glassPiecesSets.at(static_cast<std::size_t>(pane->randomNumber)).piecesSet;
    ASSERT_FALSE(staying.empty());
    const Ref<ExplodeObject> burst = pane->Object().Get<ExplodeObject>();
    std::vector<Vector3> before;
    // The positions are stored in the order of the renderers, and the loop after the shot pairs
    // them again by index.
    for (const Ref<MeshRenderer>& piece : burst->listOfAllRenderers) {
        before.push_back(piece->Object().Position());
    }

    Shoot(pane->Object().Position());
    ASSERT_TRUE(StepUntil([&] { return pane->Get<ObjectExploder>()->WasExploded(); }, 2));
    Step(1);
    int moved = 0;
    for (std::size_t index = 0; index < before.size(); ++index) {
        const Ref<MeshRenderer>& piece = burst->listOfAllRenderers[index];
        const bool stays = std::ranges::count(staying, piece) > 0;
        // A piece has a rigid body exactly when it is not one of the staying set, which is what
        // lets it fall.
        EXPECT_EQ(stays, !piece->Object().Get<RigidBody>()) << index;
        if (stays) {
            EXPECT_THAT(piece->Object().Position(), IsNear(before[index], 0.001f)) << index;
        } else {
            moved += Distance(piece->Object().Position(), before[index]) > 0.3f ? 1 : 0;
        }
    }
    // Every loose piece must have gone more than 0.3 units: of 12 pieces with 4 staying, for
    // example, all 8 others.
    EXPECT_EQ(moved, static_cast<int>(before.size() - staying.size()));
}

TEST_F(PropsTest, AnOrcWalksIntoAHangingLanternWhichGoesDarkAtTheFirstKnockAndClanksAtEach) {
    ClearField();
    const Ref<DestructibleLanternController> lantern = Scenes::Find<DestructibleLanternController>();
    ASSERT_TRUE(lantern);
    ASSERT_TRUE(lantern->lightToBreak->Object().IsActive());
    // Sent along the road from the point before the lantern.
    const Vector3 hanging = Flat(lantern->Object().Position());
    Ref<RoutePoint> start;
    float nearest = Infinity;
    for (const Ref<RoutePoint>& point : RoutePoint::AllRoutePoints()) {
        for (const Ref<RoutePoint>& next : point->allNextRoutePoints) {
            const Vector3 from = Flat(point->Object().Position());
            const Vector3 along = Flat(next->Object().Position()) - from;
            // The share of the way from one point to the next at which the road comes closest to
            // the lantern. From (0, 0, 0) to (10, 0, 0) with the lantern at (4, 0, 3) it is 40 /
            // 100 = 0.4, so the distance is 3. The clamp keeps the closest place between the two
            // points when the lantern lies beyond an end.
            const float share = std::clamp(Dot(hanging - from, along) / Dot(along, along), 0.0f, 1.0f);
            const float off = Distance(hanging, from + along * share);
            if (off < nearest) {
                nearest = off;
                // The beginning of the closest stretch is kept, so that the orc set down there
                // still has the lantern ahead of it.
                start = point;
            }
        }
    }
    ASSERT_LT(nearest, 0.5f) << "the lantern hangs over the road";
    SceneObject& orc = *FirstSpawner().InstantiateEnemy(*start, EnemyPoolType::Orc2Hit);
    const Ref<AudioSource> clank = lantern->metalHitSound;
    ASSERT_TRUE(StepUntil([&] { return lantern->broken; }, 30))
        << "the orc got to " << fmt::format("{} {} {}", orc.Position().x, orc.Position().y, orc.Position().z);
    EXPECT_FALSE(lantern->lightToBreak->Object().IsActive());
    EXPECT_TRUE(lantern->brokenGlassSound->IsPlaying());
    EXPECT_TRUE(clank->IsPlaying());
    EXPECT_GE(clank->pitch, DestructibleLanternController::MinMetalPitch);
    EXPECT_LE(clank->pitch, DestructibleLanternController::MaxMetalPitch);

    // Another body knocks it again: the iron rings, the glass is broken already.
    lantern->brokenGlassSound->Stop();
    clank->Stop();
    FirstSpawner().InstantiateEnemy(*start, EnemyPoolType::Orc2Hit);
    ASSERT_TRUE(StepUntil([&] { return clank->IsPlaying(); }, 30));
    EXPECT_FALSE(lantern->brokenGlassSound->IsPlaying());
}

TEST_F(PropsTest, ABodyRaisesDustOnceWhereItFallsOnTheGround) {
    ClearField();
    SceneObject& orc = SendDownTheMiddle(EnemyPoolType::Orc2Hit, 40);
    // Inactive objects are searched too, so the dust is found even while it is switched off.
    const Ref<ShowDust> dust = orc.GetInChildren<ShowDust>(Inactive::Include);
    const Ref<ParticleSystem> puff = dust->Object().GetInChildren<ParticleSystem>(Inactive::Include);
    Step(1);
    // Checked before the kill, so that the puff seen later has to come from the fall and not from
    // the walk.
    EXPECT_FALSE(puff->IsPlaying()) << "not while it walks";
    EXPECT_FALSE(dust->fallTrigger->IsEnabled());

    ArrowHitInfo hit;
    hit.KillType = KillType::Arrow;
    hit.Damage = 1000;
    hit.Hitter = Network::LocalPlayer();
    // The hit is handed straight to the controller with no arrow in flight, so the moment of death
    // does not depend on aim.
    orc.Get<EnemyGetHitController>()->GetHit(hit);
    ASSERT_TRUE(StepUntil([&] { return puff->IsPlaying(); }, 3));
    // Cleared once the puff has played, which keeps it from rising a second time.
    EXPECT_FALSE(dust->canBePlayed);
}

TEST_F(PropsTest, AKegDroppedFromHighBurstsIntoPiecesOfItsMeshAndOneSetDownGentlyDoesNot) {
    const Ref<RigidBody> body = keg->myRigidbody;
    // Counts the pieces in the whole scene by the name of their objects, so 0 also means that no
    // earlier pieces are left over.
    const auto pieces = [] {
        int count = 0;
        for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
            count += renderer->Object().name == "MeshPiece" ? 1 : 0;
        }
        return count;
    };
    // Set down on the floor beside the crate from a little above it, it stays whole.
    const Vector3 floor = Platform(0).Object().Position();
    keg->Object().SetPosition({floor.x, crate->Object().Position().y + 0.3f, floor.z});
    // Any speed left from before is taken away, so that the height of the fall alone decides how
    // hard the keg lands.
    body->velocity = {};
    Step(1.5f);
    EXPECT_TRUE(keg->Get<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(pieces(), 0);

    // From well above the floor it bursts where it lands, and its pieces fly and are gone a while later.
    keg->Object().Move(Axis::Up * 6);
    body->velocity = {};
    // A hidden renderer is the sign of the burst. The keg's object itself remains, and so its
    // components can still be asked below.
    ASSERT_TRUE(StepUntil([&] { return !keg->Get<MeshRenderer>()->IsEnabled(); }, 3));
    EXPECT_GT(pieces(), 3);
    EXPECT_TRUE(keg->Get<ObjectExploder>()->WasExploded());
    EXPECT_FALSE(keg->pickableInteracter->collider->IsEnabled()) << "nothing is left to take";
    Step(5);
    EXPECT_EQ(pieces(), 0);
}

TEST_F(PropsTest, AKegSetBackOnItsCrateLeavesItWholeAndOneDroppedFromHighBreaksIt) {
    const Ref<RigidBody> body = keg->myRigidbody;
    // Read before the first drop, so both heights are measured from where the keg stood at the
    // start and not from where it landed.
    const Vector3 resting = keg->Object().Position();
    // Let go a third of a unit over the crate, as a hand puts it back, and then from high over it.
    for (const float height : {0.33f, 2.5f}) {
        keg->Object().SetPosition(resting + Axis::Up * height);
        body->velocity = {};
        // Spin from the first drop would tilt the keg in the second, so it is cleared along with
        // the speed.
        body->angularVelocity = {};
        Step(1);
        EXPECT_EQ(crate->WasExploded(), height > 1) << "from " << height;
    }
}

TEST_F(PropsTest, AnAxeThrownFromTheRoadPastAPlayerWhoSteppedAsideSticksInTheTargetBehindHim) {
    ClearField();
    const SceneObject& floor = Platform(0).Object();
    const std::vector<Ref<AxeSnapper>> snappers = Scenes::FindAll<AxeSnapper>();
    const Ref<AxeSnapper> snapper = *std::ranges::min_element(
        snappers, {}, [&](const auto& it) { return Distance(it->Object().Position(), floor.Position()); });
    const Bounds board = snapper->realCollider->WorldBounds();
    // Makes sure that the target belongs to this platform and stands close behind the player.
    ASSERT_LT(Distance(Flat(board.Center()), Flat(floor.Position())), 4);

    // Where his head was, from low on the road ahead; he has stepped aside.
    const Vector3 aim = LocalPlayer().HeadTransform()->Position();
    Do("pose head 1.5 1.7 0 0 0 0");
    Step(0.2f);
    // The direction from the board to the head is carried on for 16 units along the level and
    // lowered by 3.5. With the board at z = -3 and the head at z = 0, the axe starts at z = 16, so
    // its path passes the head's old place and goes on towards the board.
    const Vector3 from = aim + Normalized(Flat(aim - board.Center())) * 16 + Axis::Down * 3.5f;
    SceneObject& axe = *Network::InstantiateRoomObject("OrcAxe", from);
    axe.Get<AxeController>()->SetThrowDirection(Normalized(aim - from));
    Vector3 stuck = axe.Position();
    // The wait below takes an axe that no longer moves for a stuck one, so it must have left its
    // starting place before the first comparison.
    Step(0.1f);
    ASSERT_TRUE(StepUntil([&] { return Distance(std::exchange(stuck, axe.Position()), stuck) < 1e-5f; }, 4));
    EXPECT_TRUE(axe.Get<AxeController>()->woodHit->IsPlaying()) << "with a knock of wood";
    // One more second shows that the axe is held for good and has not merely paused.
    Step(1);
    EXPECT_THAT(axe.Position(), IsNear(stuck, 1e-4f)) << "It stays";
    EXPECT_FALSE(LocalPlayer().Get<PlayerDeathControllerWave>()->IsDead());
    // Its edge in the board, the handle standing out towards the road.
    const Vector3 edge = axe.Position() + axe.Rotation() * Vector3{0, 0.4f, 0.62f};
    const Vector3 handleEnd = axe.Position() + axe.Rotation() * Axis::Down * 0.8f;
    // Clamping gives the point of the board's bounds nearest to the edge. The distance is 0 for an
    // edge inside them, and up to 0.05 outside is accepted.
    EXPECT_LT(Distance(edge, glm::clamp(edge, board.min, board.max)), 0.05f);
    EXPECT_GT(Dot(handleEnd - edge, floor.Forward()), 0.5f);
    // The difference is taken as an angle, so that it holds across the turn from 360 to 0: a
    // heading of 2 against an expected 358 is 4 degrees off, not 356.
    EXPECT_NEAR(DeltaAngle(axe.EulerAngles().y, floor.EulerAngles().y + 180), 0, 10) << "as it flew";
}

} // namespace
} // namespace Halvesk
