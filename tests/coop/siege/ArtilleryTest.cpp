/*
 * Plays matches through the ballista, cannon, catapults, horn and siege tower, driving the
 * player's hands, head, keys and mouse and checking what the machines then do. A test starts a
 * match on a map, teleports to a machine's platform, grips or looks at its handle, and steps time
 * between checks. The fixture turns world positions into hand poses and keeps lists of blows and
 * kills, which fill once WatchKills has subscribed. The desktop fixture swaps the input source for
 * a keyboard and mouse rig, so teleporting comes before that swap or after it is undone. Wrong
 * order shows up as a hand that grips nothing or a time measured from the wrong moment.
 */
#include "app/GameSenses.h"
#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "backends/desktop_rig/DesktopRig.h"
#include "coop/gate/HordeController.h"
#include "coop/siege/BalistaController.h"
#include "coop/siege/BalistaParts.h"
#include "coop/siege/CannonController.h"
#include "coop/siege/CannonShotController.h"
#include "coop/siege/CatapultController.h"
#include "coop/siege/SiegeTowerController.h"
#include "coop/siege/WarHorn.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/system/Time.h"
#include "platform/widgets/Image.h"
#include "player/PlayerController.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"
#include "ui/indicators/InteractableItemIcon.h"

namespace Halvesk {
namespace {

/// A blow or a kill of an enemy, by the player of that actor number.
struct Blow {
    // Compared as an address to pair a blow with a kill, and not read through, so it does no harm
    // if the enemy is gone by then.
    const EnemyInfo* enemy = nullptr;
    // Zero stands for a blow or kill with no player behind it.
    int player = 0;
    // The kind and the damage are set for blows; an entry among the kills leaves both at their
    // defaults, as the kill event tells neither.
    KillType kind{};
    float damage = 0;
};

class ArtilleryTest : public GameTest {
protected:
    // Looked up afresh at each call, so no reference outlives a change of scene. The result is
    // dereferenced unchecked: call it on a map that has the machine.
    static BalistaController& Ballista() { return *Scenes::Find<BalistaController>(); }
    static CannonController& Cannon() { return *Scenes::Find<CannonController>(); }

    /// Notes every blow and every kill by a player.
    void WatchKills() {
        // Blows by other players are noted too; HasKilledWith sorts out the local player's. The
        // handlers hold this fixture, so they are tied to its listener member.
        EnemyGetHitController::OnEnemyGotHitStatic.Add(
            &listener, [this](float, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit, float) {
                blows.push_back({&*enemy, hit.Hitter ? hit.Hitter->ActorNumber() : 0, hit.KillType, hit.Damage});
            });
        EnemyGetKilledController::OnEnemyGotKilledStatic.Add(
            &listener, [this](Ref<NetworkPlayer> killer, Ref<EnemyInfo> enemy) {
                kills.push_back({&*enemy, killer ? killer->ActorNumber() : 0});
            });
    }

    /// Whether the local player has killed an enemy whom he struck with a blow of that kind.
    bool HasKilledWith(KillType kind) const {
        // A kill does not say what caused it, so it is matched with the blows by enemy. An earlier
        // blow of the kind is enough: an orc struck by an arrow and then finished by the same
        // player in another way still counts as an arrow kill.
        const int local = Network::LocalPlayer()->ActorNumber();
        return std::ranges::any_of(kills, [&](const Blow& kill) {
            return kill.player == local && std::ranges::any_of(blows, [&](const Blow& blow) {
                       return blow.enemy == kill.enemy && blow.player == local && blow.kind == kind;
                   });
        });
    }

    // Teleports as a player does, by shooting at the platform, and waits until the game has moved
    // him. A failed ASSERT leaves just this helper, and the test that called it runs on.
    void GoTo(int platform) {
        ShootAtPlatform(*this, Platform(platform));
        ASSERT_TRUE(StepUntil([platform] { return LocalPlayer().ActualTeleportPlatform() == &Platform(platform); }));
        StandStill(*this);
        Step(0.3f);
        onPlatform = platform;
    }

    // The point is in world space, as callers pass the positions of scene objects.
    void ReachTo(const std::string& hand, const Vector3& point) {
        Do(fmt::format("reach {} {} {} {}", hand, point.x, point.y, point.z));
    }

    // The hand arrives first and closes a moment later, so that the grip goes down at the handle
    // and not on the way to it. The hand stays closed until LetGo.
    void Grip(const std::string& hand, const Vector3& point) {
        ReachTo(hand, point);
        Step(0.1f);
        SetInput(*this, hand + ".grip", 1);
        Step(0.1f);
    }

    void LetGo(const std::string& hand) {
        SetInput(*this, hand + ".grip", 0);
        Step(0.1f);
    }

    // Reads where the ballista's handle for that side is now; unlike the overload above it moves
    // nothing. Handles travel with the weapon, so the value is good for the moment of the call.
    static Vector3 Grip(HandSide side) {
        const BalistaHandsController& hands = *Ballista().balistaHands;
        return side == HandSide::Left ? hands.positionLeftHand->Position() : hands.rightHandBalista->Position();
    }

    void GripBallista() {
        const Vector3 left = Grip(HandSide::Left);
        const Vector3 right = Grip(HandSide::Right);
        Grip("left", left);
        Grip("right", right);
    }

    // The bolt lies along the attach point's right axis, not its forward one.
    static Vector3 BoltLine() { return Ballista().shootController->boltAttachPoint->Right(); }

    /// Holds the handles where the ballista then looks at the point, correcting for where in the hand a grip sits.
    void AimBallistaAt(const Vector3& target) {
        // Each round holds the handles, measures how far the bolt's line is off, and turns the aim
        // about the pivot by that error. If the line ends 3 degrees left of the target, the next
        // aim lies 3 degrees further right. The hold after the loop applies the last correction.
        const Vector3 pivot = Ballista().balista->Position();
        Vector3 aim = target;
        for (int correction = 0; correction < 3; ++correction) {
            HoldHandlesTowards(aim);
            aim = pivot + FromToRotation(BoltLine(), target - pivot) * (aim - pivot);
        }
        HoldHandlesTowards(aim);
    }

    void HoldHandlesTowards(const Vector3& target) {
        const SceneObject& weapon = *Ballista().balista;
        // Its forward axis runs from the target back through the weapon, to the side where the
        // handles are, so the handles are placed at a positive distance along it.
        const Quaternion along = LookRotation(weapon.Position() - target);
        // The handles lie below the weapon's line, by its pitch at rest.
        const Vector3 handles = weapon.Position() + along * Euler(-Ballista().rotationOffset) * Axis::Forward * 1.2f;
        // Half the gap between the hands: 0.42 to either side puts them 0.84 apart.
        const Vector3 apart = along * Axis::Right * 0.42f;
        ReachTo("left", handles - apart);
        ReachTo("right", handles + apart);
        Step(0.1f);
    }

    // Asking for the sent messages also clears them, so the count covers the time since the last
    // question. The timing test relies on this when it expects 1 after a shot, 0 after a press
    // during the reload, and 1 after the next shot.
    int BoltsReleased() {
        const Json sent = Do("sent");
        const Json& messages = sent["messages"];
        return static_cast<int>(std::ranges::count_if(messages, [](const Json& message) {
            return message["kind"] == "call" && message["name"] == "ReleaseBolt";
        }));
    }

    /// The nearest living enemy in what the ballista covers, if one is in range.
    static Ref<EnemyInfo> BallistaTarget() {
        const SceneObject& base = Ballista().Object();
        Ref<EnemyInfo> best;
        // Starts at the greatest range and shrinks to the best found so far. With orcs ahead at
        // 10, 30 and 45, the one at 10 is too close, 30 is taken, and 45 no longer beats it. The
        // weapon faces against its base's forward axis, hence the minus below.
        float nearest = 70;
        for (const Ref<EnemyInfo>& enemy : HordeController::Instance()->horde) {
            const Vector3 offset = enemy->Object().Position() - base.Position();
            if (Angle(Flat(offset), -Flat(base.Forward())) < 50 && Length(offset) > 12 && Length(offset) < nearest) {
                best = enemy;
                nearest = Length(offset);
            }
        }
        return best;
    }

    /// The platform that a machine stands on.
    static int PlatformUnder(const SceneObject& machine) {
        // The loop ends just by finding a platform, so the machine must have one within 4 units.
        // Height is ignored, and the lowest fitting number wins, not the nearest platform.
        for (int id = 0;; ++id) {
            if (Distance(Flat(Platform(id).Object().Position()), Flat(machine.Position())) < 4) {
                return id;
            }
        }
    }

    void GoToBallistaAndGripIt() {
        GoTo(PlatformUnder(Ballista().Object()));
        // The drawing hand first, before the bow comes near enough to nock an arrow on it.
        Grip("right", Grip(HandSide::Right));
        Grip("left", Grip(HandSide::Left));
    }

    /// Looses a bolt at the nearest orc in reach, leading it by the way it walks while the handles move and the bolt
    /// flies.
    void ShootBallistaAtAnOrc() {
        ASSERT_TRUE(StepUntil([] { return BallistaTarget() != nullptr; }, 60));
        const Ref<EnemyInfo> target = BallistaTarget();
        const Vector3 seen = target->Object().Position();
        Step(0.1f);
        // Velocity from two positions a tenth of a second apart: an orc that moved 0.3 walks at 3
        // a second, and with a flight of 1 s is led by 3 * 1.1 = 3.3.
        const Vector3 walk = (target->Object().Position() - seen) / 0.1f;
        const float flight = Distance(seen, Ballista().balista->Position()) / BalistaShootController::BoltSpeed;
        AimBallistaAt(target->Object().Position() + walk * (flight + 0.1f) + Axis::Up * 1.4f);
        Press("right.trigger");
    }

    // The torch goes into the right hand, which is the one that HoldTorchAt moves.
    void GoToCannonAndTakeTheTorch() {
        GoTo(PlatformUnder(Cannon().Object()));
        Grip("right", Cannon().torchHandle->Object().Position());
    }

    // The centres of the cannon's collider and of the torch's are what the test brings together to
    // light the fuse.
    static Vector3 Fuse() { return Cannon().Get<Collider>()->WorldBounds().Center(); }
    static Vector3 Flame() { return Cannon().torchHandle->Get<Collider>()->WorldBounds().Center(); }

    /// Moves the torch's flame to the point, or from there back to the player's side.
    void HoldTorchAt(const Vector3& point) {
        // The hand moves by as much as the flame is off its point. The torch can turn with the
        // hand, which shifts the flame again, so this is done three times.
        for (int correction = 0; correction < 3; ++correction) {
            // The torch's parent is taken for the hand, so the torch must already be held.
            const Vector3 hand = Cannon().torchHandle->Object().Parent()->Position();
            ReachTo("right", hand + point - Flame());
            for (int frame = 0; frame < 5; ++frame) {
                // Steps single frames to catch the one in which the cannon changes to shot. If
                // that is the fourth of these 15 frames, 11 more follow and litFor ends at 11/90,
                // about 0.12 s.
                const bool wasLit = Cannon().IsShot();
                Step(1.0f / 90);
                litFor = !wasLit && Cannon().IsShot() ? 0 : litFor + 1.0f / 90;
            }
        }
    }

    /// Returns when in game time it was lit.
    float LightFuse() {
        HoldTorchAt(Fuse());
        // With the clock at 50 and litFor at 0.12, the fuse was lit at 49.88. This holds if the
        // fuse caught during this call; otherwise litFor still counts from an earlier lighting.
        const float lit = Time::Now() - litFor;
        HoldTorchAt(LocalPlayer().PlayerRig()->Position() + Axis::Up * 2.4f);
        return lit;
    }

    /// Whether an orc stands where the blast will be.
    static bool IsOrcInBlast() {
        // The blast's object is inactive until the cannon fires, yet its place and shape can be
        // read beforehand.
        const SceneObject& blast = Cannon().cannonShot->Object();
        const Vector3 size = std::get<BoxShape>(blast.Get<Collider>()->GetShape()).size;
        return std::ranges::any_of(HordeController::Instance()->horde, [&](const Ref<EnemyInfo>& enemy) {
            // In the box's own space its turn and scale drop out, and comparing each axis with
            // half the size is enough. The point tested is one unit above the enemy's origin.
            const Vector3 local = blast.InverseTransformPoint(enemy->Object().Position() + Axis::Up);
            return std::abs(local.x) < size.x / 2 && std::abs(local.y) < size.y / 2 && std::abs(local.z) < size.z / 2;
        });
    }

    /// Since the fuse was lit last, as far as the torch has been moved.
    float litFor = 0;
    /// Its handlers go with the test.
    Referable listener;
    // Both lists stay empty unless WatchKills was called, and they grow through the whole test, so
    // a later check also sees earlier shots.
    std::vector<Blow> blows;
    std::vector<Blow> kills;
    int onPlatform = 0;
};

class BallistaTest : public ArtilleryTest, public testing::WithParamInterface<const char*> {};

TEST_P(BallistaTest, GrippedWithBothHandsTurnsWithThemAndItsBoltsKillOrcsOnTheRoad) {
    // Subscribing before the match starts means that no blow is missed.
    WatchKills();
    StartMatch(GetParam());
    GoTo(PlatformUnder(Ballista().Object()));
    EXPECT_TRUE(Ballista().ShouldDisplayIcon());

    // The drawing hand first, before the bow comes near enough to nock an arrow on it.
    Grip("right", Grip(HandSide::Right));
    EXPECT_EQ(Ballista().BalistaUserId(), BalistaController::NoUser) << "one hand does nothing";
    Grip("left", Grip(HandSide::Left));
    EXPECT_EQ(Ballista().BalistaUserId(), LocalPlayer().PlayerId());
    EXPECT_FALSE(Ballista().ShouldDisplayIcon());
    EXPECT_FALSE(HandsOf(LocalPlayer()).IsActive()) << "the player's own hands make way for the ballista's";
    EXPECT_TRUE(Ballista().balistaHands->rightHandBalista->IsActive());

    const Vector3 ahead = Ballista().shootController->boltAttachPoint->Right();
    const Vector3 fromPlayer = Flat(Ballista().Object().Position() - LocalPlayer().PlayerRig()->Position());
    EXPECT_LT(Angle(Flat(ahead), fromPlayer), 30) << "the bolt leaves away from the player";
    // 30 ahead and 20 aside is about 34 degrees off the middle, inside the 50 degrees within which
    // BallistaTarget looks for orcs.
    const Vector3 aside =
        Ballista().Object().Position() - Ballista().Object().Forward() * 30 + Ballista().Object().Right() * 20;
    AimBallistaAt(aside);
    EXPECT_LT(Angle(BoltLine(), aside - Ballista().balista->Position()), 1) << "it turns with the hands";

    // A shot at a walking orc can miss, so there are up to twelve tries. The 2.3 s between them is
    // the time by which the ballista is loaded again.
    for (int shot = 0; shot < 12 && !HasKilledWith(KillType::Arrow); ++shot) {
        ShootBallistaAtAnOrc();
        Step(2.3f);
    }
    EXPECT_TRUE(HasKilledWith(KillType::Arrow));

    // The left hand still grips: losing either one is enough to end the use.
    LetGo("right");
    EXPECT_EQ(Ballista().BalistaUserId(), BalistaController::NoUser) << "letting go gives it back";
    EXPECT_TRUE(HandsOf(LocalPlayer()).IsActive());
    EXPECT_FALSE(Ballista().balistaHands->rightHandBalista->IsActive());
}

INSTANTIATE_TEST_SUITE_P(OnEachMap, BallistaTest,
                         testing::Values("ElvenTown", "HumanCastle", "Castle", "TheLastStronghold", "WinterMountains",
                                         "DarkVillage"));

class UseIconTest : public ArtilleryTest, public testing::WithParamInterface<const char*> {
protected:
    /// The one icon that shows whether the weapon can be used.
    static Ref<InteractableItemIcon> IconOf(const IWithIcon& weapon) {
        // Stays null when no icon belongs to the weapon, which callers must check. A second icon
        // is reported but does not end the search.
        Ref<InteractableItemIcon> found;
        for (const Ref<InteractableItemIcon>& icon : Scenes::FindAll<InteractableItemIcon>()) {
            if (icon->connectedObject.Get() == &weapon) {
                EXPECT_FALSE(found) << "a weapon has one icon";
                found = icon;
            }
        }
        return found;
    }
};

TEST_P(UseIconTest, EachWeaponsIconFloatsInViewOfItsPlatformWhileItCanBeUsed) {
    StartMatch(GetParam());
    // An empty catapult's icon is out, as the end of this test shows, so the icons are looked at
    // once each catapult has its rock.
    ASSERT_TRUE(StepUntil([] {
        return std::ranges::all_of(Scenes::FindAll<CatapultController>(),
                                   &CatapultController::IsLoadedWithCatapultRock);
    }));
    std::vector<std::pair<std::string, const IWithIcon*>> weapons;
    for (const Ref<CatapultController>& catapult : Scenes::FindAll<CatapultController>()) {
        weapons.emplace_back("catapult", catapult.Get());
    }
    weapons.emplace_back("horn", Scenes::Find<SalvaHandleController>().Get());
    weapons.emplace_back("ballista", &Ballista());
    // Not each of these maps has a cannon, and Cannon() may not be called where there is none.
    if (Scenes::Find<CannonController>()) {
        weapons.emplace_back("cannon", &Cannon());
    }
    for (const auto& [name, weapon] : weapons) {
        SCOPED_TRACE(name);
        const Ref<InteractableItemIcon> icon = IconOf(*weapon);
        ASSERT_TRUE(icon);
        const SceneObject& object = icon->Object();
        // The platform is sought from what the icon hangs on, not from the weapon, which can stand
        // further off.
        GoTo(PlatformUnder(*object.Parent()));
        Step(0.2f);
        const Vector3 eye = Camera::Main()->Object().Position();
        const Vector3 sight = object.Position() - eye;
        EXPECT_TRUE(object.Get<Image>()->IsEnabled());
        // The size in the world: a scale of 0.01 and an image 60 wide give 0.6, which passes.
        const float width = object.Scale().x * object.Get<Image>()->size.x;
        EXPECT_GT(width, 0.3f) << "big enough to read from the platform";
        EXPECT_LT(width, 1.2f);
        EXPECT_LT(Length(sight), 8);
        EXPECT_GT(sight.y, -0.5f) << "not below the hands";
        // The icon's forward axis points away from the eye, along the sight. Above 0.99 means
        // turned by less than about 8 degrees.
        EXPECT_GT(Dot(object.Forward(), Normalized(Flat(sight))), 0.99f) << "its face turned to the eye";
        // The ray stops 0.05 short, so that it does not strike something at the icon's own place.
        EXPECT_FALSE(Physics::Raycast(eye, sight, Length(sight) - 0.05f, LayerMask::Default(), Triggers::Ignore))
            << "nothing stands between the eye and the icon";
    }

    // Used, a weapon's icon goes out.
    CatapultController& catapult = *Scenes::FindAll<CatapultController>().front();
    const Ref<InteractableItemIcon> icon = IconOf(catapult);
    GoTo(PlatformUnder(*icon->Object().Parent()));
    catapult.RequestShot();
    ASSERT_TRUE(StepUntil([&] { return !catapult.IsLoadedWithCatapultRock(); }, 1));
    // One more frame lets the icon follow the catapult's new state.
    Step(Driver::FrameTime);
    EXPECT_FALSE(icon->Object().Get<Image>()->IsEnabled());
    ASSERT_TRUE(StepUntil([&] { return catapult.IsLoadedWithCatapultRock(); }, 5));
    Step(Driver::FrameTime);
    EXPECT_TRUE(icon->Object().Get<Image>()->IsEnabled()) << "and comes back with the next rock";
}

INSTANTIATE_TEST_SUITE_P(OnEachMap, UseIconTest,
                         testing::Values("ElvenTown", "HumanCastle", "WinterMountains", "DarkVillage"));

TEST_F(ArtilleryTest, TheHeadAimsTheBallistaHeldInBothHandsAndTheTorchTouchesWhatTheViewIsOn) {
    WatchKills();
    StartMatch("HumanCastle");
    GoTo(PlatformUnder(Ballista().Object()));
    // A pose is x, y, z and then pitch, yaw and roll in degrees; a yaw of 180 turns the player's
    // back to the ballista.
    Do("pose head 0 1.7 0 0 180 0");
    Step(0.1f);
    EXPECT_FALSE(Try("grip both")["ok"]) << "nothing two-handed lies ahead while the player looks away";
    Do("pose head 0 1.7 0 25 0 0");
    Step(0.1f);
    Do("grip both");
    ASSERT_TRUE(StepUntil([] { return Ballista().BalistaUserId() == LocalPlayer().PlayerId(); }, 2));

    // The ballista follows the turn of the head, and shoots where the view goes.
    const Vector3 held = Flat(BoltLine());
    // The pose command takes full angles, not changes, so these keep the running total that the
    // aiming below adds to.
    float pitch = 25;
    float yaw = 30;
    Do(fmt::format("pose head 0 1.7 0 {} {} 0", pitch, yaw));
    Step(0.3f);
    EXPECT_NEAR(SignedAngle(held, Flat(BoltLine()), Axis::Up), 30, 2);
    for (int shot = 0; shot < 12 && !HasKilledWith(KillType::Arrow); ++shot) {
        ASSERT_TRUE(StepUntil([] { return BallistaTarget() != nullptr; }, 60));
        // The head turns by as much as the bolt's line must.
        for (int look = 0; look < 3; ++look) {
            const Vector3 target = BallistaTarget()->Object().Position() + Axis::Up * 1.4f;
            const Vector3 aim = EulerAngles(LookRotation(target - Ballista().balista->Position()));
            const Vector3 now = EulerAngles(LookRotation(BoltLine()));
            // DeltaAngle takes the short way round: from 350 to 10 it gives 20, not -340. The loop
            // looks again because the orc walks on and the ballista comes after the head.
            pitch += DeltaAngle(now.x, aim.x);
            yaw += DeltaAngle(now.y, aim.y);
            Do(fmt::format("pose head 0 1.7 0 {} {} 0", pitch, yaw));
            Step(0.05f);
        }
        Press("right.trigger");
        Step(2.3f);
    }
    EXPECT_TRUE(HasKilledWith(KillType::Arrow));
    Do("grip none");
    Step(0.2f);
    EXPECT_EQ(Ballista().BalistaUserId(), BalistaController::NoUser);

    GoToCannonAndTakeTheTorch();
    ASSERT_FALSE(Cannon().ShouldDisplayIcon());
    // The player steps up to the cannon and looks at its fuse.
    const Vector3 fuse = TrackedPoseDriver::PlayArea()->InverseTransformPoint(Fuse());
    // The fuse was brought into the play area's space because head poses are given in it. The eye
    // stands 0.6 short of the fuse on the line from the area's middle and 0.25 above, so it looks
    // down by about 23 degrees.
    const Vector3 eye = fuse - Normalized(Flat(fuse)) * 0.6f + Axis::Up * 0.25f;
    const Vector3 look = EulerAngles(LookRotation(fuse - eye));
    Do(fmt::format("pose head {} {} {} {} {} 0", eye.x, eye.y, eye.z, look.x, look.y));
    Step(0.3f);
    EXPECT_FALSE(Cannon().IsShot()) << "the torch is still held before the eyes";
    Do("touch on");
    EXPECT_TRUE(StepUntil([] { return Cannon().IsShot(); }, 1));
    Do("touch off");
}

/// The game under the desktop rig, which is handed keys and the mouse as a window would hand them over.
class ArtilleryOnTheDesktop : public ArtilleryTest {
protected:
    // The input source points at the rig, a member of this fixture. This body runs before members
    // are destroyed, so the pointer is dropped in time.
    ~ArtilleryOnTheDesktop() override { Input::SetSource(nullptr); }

    // From here on input comes from the rig, so hand commands such as those in GoTo must be done
    // before.
    void SitDown() {
        Input::SetSource(&rig);
        Step(0.2f);
    }

    void RunFrameWith(KeyboardAndMouse devices) {
        // Presses and mouse motion last a single frame. The second Receive passes on just the held
        // keys, or the steps that follow would repeat the press and go on turning the view.
        devices.down = held | devices.pressed;
        rig.Receive(devices);
        Step(Driver::FrameTime);
        rig.Receive({.down = held});
    }

    // The key stays down after the return, through later calls, until Release. With 0 seconds just
    // the frame of the press is run.
    void Hold(Key key, float seconds) {
        held.set(static_cast<std::size_t>(key));
        RunFrameWith({.pressed = KeyboardAndMouse::Only(key)});
        Step(seconds);
    }

    void Release(Key key, float seconds) {
        held.reset(static_cast<std::size_t>(key));
        RunFrameWith({});
        Step(seconds);
    }

    void TurnBy(float yaw, float pitch) {
        // Must agree with the rig's own scale: a turn of -25 degrees is sent as -250 pixels, and
        // the ballista is then expected to have turned by 25, give or take 2.
        constexpr float PixelsPerDegree = 10;
        RunFrameWith({.mouseMotion = Vector2{yaw, pitch} * PixelsPerDegree});
    }

    // Turns once, in one frame, from where the camera is now. After a step or a walk the eye has
    // moved, so callers look again.
    void LookAt(const Vector3& point) {
        const Vector3 now = Camera::Main()->Object().EulerAngles();
        const Vector3 wanted = EulerAngles(LookRotation(point - Camera::Main()->Object().Position()));
        TurnBy(DeltaAngle(now.y, wanted.y), DeltaAngle(now.x, wanted.x));
    }

    bool LegendSays(std::string_view meaning) {
        return std::ranges::any_of(rig.Legend(), [&](const LegendLine& line) { return line.meaning == meaning; });
    }

    // Declared before the rig because the rig is built from it, and members are built in the order
    // of declaration.
    GameSenses senses;
    DesktopRig rig{senses};
    KeyboardAndMouse::Keys held;
};

TEST_F(ArtilleryOnTheDesktop, FTakesTheBallistaInBothHandsTheMouseAimsItAndTTouchesTheFuseWithTheTorch) {
    StartMatch("HumanCastle");
    GoTo(PlatformUnder(Ballista().Object()));
    SitDown();
    // The grips are 0.84 apart, so 0.4 from the left one is near the middle between them.
    LookAt(Ballista().balistaHands->positionLeftHand->Position() + Ballista().Object().Right() * 0.4f);
    Hold(Key::F, 0.8f);
    ASSERT_EQ(Ballista().BalistaUserId(), LocalPlayer().PlayerId());
    EXPECT_TRUE(LegendSays("lbAimTheMachine"));
    EXPECT_TRUE(LegendSays("lbShootTheMachine"));

    const Vector3 before = Flat(BoltLine());
    TurnBy(-25, 0);
    Step(0.2f);
    EXPECT_NEAR(SignedAngle(before, Flat(BoltLine()), Axis::Up), -25, 2) << "the mouse aims it";
    // Clears the record of sent messages, so that the count below holds just this shot.
    Do("sent");
    // F is still down here and keeps the ballista in hand while the button shoots.
    Hold(Key::LeftButton, 0.1f);
    Release(Key::LeftButton, 0.1f);
    EXPECT_EQ(BoltsReleased(), 1);
    Release(Key::F, 0.3f);
    EXPECT_EQ(Ballista().BalistaUserId(), BalistaController::NoUser);
    EXPECT_FALSE(LegendSays("lbAimTheMachine"));

    // Gives input back to the test's own body, which GoTo needs in order to shoot at the next
    // platform.
    Input::SetSource(&Body());
    GoTo(PlatformUnder(Cannon().Object()));
    SitDown();
    LookAt(Cannon().torchHandle->Object().Position());
    Hold(Key::F, 0.8f);
    ASSERT_TRUE(Cannon().torchHandle->IsTaken());
    EXPECT_TRUE(LegendSays("lbTouchWithItem"));
    // A step towards the cannon, and a look at its fuse.
    LookAt(Fuse());
    Hold(Key::W, 0.3f);
    Release(Key::W, 0.1f);
    LookAt(Fuse());
    EXPECT_FALSE(Cannon().IsShot());
    Hold(Key::T, 0.5f);
    EXPECT_TRUE(Cannon().IsShot());
}

TEST_F(ArtilleryOnTheDesktop, FTakesTheHornFromBesideTheLeversBRaisesItAndWithNoMicrophoneAClickBlowsIt) {
    Do("microphone none");
    StartMatch("HumanCastle");
    SalvaHandleController& horn = *Scenes::Find<SalvaHandleController>();
    const std::vector<Ref<CatapultController>> catapults = Scenes::FindAll<CatapultController>();
    ASSERT_TRUE(
        StepUntil([&] { return std::ranges::all_of(catapults, &CatapultController::IsLoadedWithCatapultRock); }));
    GoTo(PlatformUnder(horn.Object()));
    SitDown();
    LookAt(horn.pickableItemHandleController->Object().Position());
    Hold(Key::F, 0.8f);
    ASSERT_TRUE(horn.IsHeldHere());
    EXPECT_TRUE(std::ranges::all_of(catapults, &CatapultController::IsLoadedWithCatapultRock))
        << "no lever was pulled on the way";
    // F and B both stay down: the horn is held and raised when the click comes.
    Hold(Key::B, 0.5f);
    Hold(Key::LeftButton, 0.1f);
    Release(Key::LeftButton, 0.5f);
    EXPECT_TRUE(horn.WasUsed());
    EXPECT_TRUE(std::ranges::none_of(catapults, &CatapultController::IsLoadedWithCatapultRock));
}

TEST_F(ArtilleryOnTheDesktop, TheHandGoesOnToWhatTheViewWasOnWhenFWentDownWhileTheViewTurnsAway) {
    StartMatch("HumanCastle");
    GoTo(PlatformUnder(Cannon().Object()));
    SitDown();
    LookAt(Cannon().torchHandle->Object().Position());
    // Zero seconds leaves the hand just one frame on its way to the torch before the view turns to
    // the fuse.
    Hold(Key::F, 0);
    LookAt(Fuse());
    Step(0.8f);
    EXPECT_TRUE(Cannon().torchHandle->IsTaken());
}

class LeversOnTheDesktop : public ArtilleryOnTheDesktop, public testing::WithParamInterface<const char*> {};

TEST_P(LeversOnTheDesktop, FOnALeverWithinReachOfThePlatformsMiddleThrowsItsCatapult) {
    StartMatch(GetParam());
    const std::vector<Ref<CatapultController>> catapults = Scenes::FindAll<CatapultController>();
    ASSERT_TRUE(
        StepUntil([&] { return std::ranges::all_of(catapults, &CatapultController::IsLoadedWithCatapultRock); }));
    // The player stays on this one platform, so the levers of the other catapults must be in reach
    // from it too.
    GoTo(PlatformUnder(catapults.front()->pickableInteracter->Object()));
    SitDown();
    for (const Ref<CatapultController>& catapult : catapults) {
        LookAt(catapult->pickableInteracter->Object().Position());
        Hold(Key::F, 0.6f);
        EXPECT_FALSE(catapult->IsLoadedWithCatapultRock()) << "its lever is pulled";
        // Frees the hand, so that the next lever is taken by a new press.
        Release(Key::F, 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachMap, LeversOnTheDesktop,
                         testing::Values("ElvenTown", "HumanCastle", "WinterMountains", "DarkVillage"));

/// What a weapon shows at a moment after it was fired or lit.
struct Moment {
    // Seconds since the shot or the lighting. A list must be in rising order, because the loops
    // can step forwards but not back.
    float after;
    const char* what;
    std::function<bool()> holds;
};

TEST_F(ArtilleryTest, EachWeaponKeepsItsTimesDamageAndReload) {
    WatchKills();
    StartMatch("HumanCastle");
    GoToBallistaAndGripIt();
    ShootBallistaAtAnOrc();
    EXPECT_EQ(BoltsReleased(), 1);
    const auto& animation = *Ballista().balistaAnimatorController;
    const std::vector<Moment> ballista = {
        {0.15f, "shot",
         [&] { return !Ballista().CanShoot() && animation.IsShoot() && animation.AnimatorSpeed() == 3; }},
        {0.9f, "still loosed", [&] { return !animation.IsLoading(); }},
        {1.05f, "winding",
         [&] { return animation.IsLoading() && !animation.IsShoot() && animation.AnimatorSpeed() == 1; }},
        {2.1f, "not yet loaded",
         [&] { return !Ballista().CanShoot() && !Ballista().balistaBoltController->IsVisible(); }},
        {2.3f, "loaded", [&] { return Ballista().CanShoot() && Ballista().balistaBoltController->IsVisible(); }},
    };
    // The press looses the bolt in its first frame.
    const float shot = Time::UnscaledNow() - 0.1f + 1.0f / 90;
    for (const Moment& moment : ballista) {
        // Steps just what is left until the moment, so time spent in the loop is not counted
        // twice: a press after the check at 0.15 s runs to 0.25 s, and the next step to 0.9 s is
        // 0.65 s.
        Step(moment.after - (Time::UnscaledNow() - shot));
        EXPECT_TRUE(moment.holds()) << "the ballista " << moment.what << " at " << moment.after << " s";
        // At 2.1 s no press is tried, as it would last until 2.2 s, close to the end of the
        // reload.
        if (!Ballista().CanShoot() && moment.after < 2) {
            Press("right.trigger");
            EXPECT_EQ(BoltsReleased(), 0) << "a shot during the reload does nothing";
        }
    }
    EXPECT_TRUE(std::ranges::all_of(blows, [](const Blow& blow) {
        return blow.damage == ArrowEnemyHitController().basicArrowDamage ||
               blow.damage == ArrowEnemyHitController::HeadshotDamage;
    })) << "a bolt strikes as an arrow does";

    // The winch turns in real time, also while the game stands still.
    ShootBallistaAtAnOrc();
    EXPECT_EQ(BoltsReleased(), 1);
    Time::SetScale(0);
    // The press has already used nearly 0.1 s, so the checks fall at about 2.2 s and 2.4 s after
    // the shot, on either side of the reload's end.
    Step(2.1f);
    EXPECT_FALSE(Ballista().CanShoot());
    Step(0.2f);
    EXPECT_TRUE(Ballista().CanShoot());
    // Restored before the cannon's turn, since its times are measured on the game's clock, which
    // would otherwise stand still.
    Time::SetScale(1);
    LetGo("right");
    LetGo("left");

    GoToCannonAndTakeTheTorch();
    const float lit = LightFuse();
    const auto fired = [] { return Cannon().CannonFireAudio->IsPlaying(); };
    // The first moment must come after LightFuse returns: its two torch moves take 30 frames, 0.33
    // s, of which part follows the lighting. The sound marks the shot, and the blast's object
    // becomes active a little later.
    const std::vector<Moment> cannon = {
        {0.45f, "burns its fuse", [&] { return Cannon().IsFusing() && Cannon().FuseCentre->IsActive() && !fired(); }},
        {1.2f, "still burns", [&] { return Cannon().IsFusing() && !fired(); }},
        {1.4f, "fires", [&] { return fired() && !Cannon().cannonShot->Object().IsActive(); }},
        {1.66f, "blasts", [&] { return Cannon().cannonShot->Object().IsActive(); }},
        {3.7f, "is not ready", [&] { return Cannon().IsShot(); }},
        {3.95f, "is ready", [&] { return !Cannon().IsShot(); }},
    };
    for (const Moment& moment : cannon) {
        Step(moment.after - (Time::Now() - lit));
        EXPECT_TRUE(moment.holds()) << "the cannon " << moment.what << " at " << moment.after << " s";
        if (Cannon().IsShot() && !Cannon().IsFusing()) {
            // Calls the lighting directly, without the torch, while the cannon is spent but no
            // longer burning its fuse.
            Do(fmt::format("call {} RpcSetFire All [{}]", Cannon().ViewId(), Network::LocalPlayer()->ActorNumber()));
            EXPECT_FALSE(Cannon().IsFusing()) << "a light during the reload does nothing";
        }
    }
    const SimpleHitInfo& blast = Cannon().cannonShot->HitRecord();
    EXPECT_EQ(blast.Damage, 250);
    EXPECT_EQ(blast.KillType, KillType::Simple);
    EXPECT_EQ(blast.AbilityType, AbilityType::None);
    EXPECT_EQ(blast.Hitter, Network::LocalPlayer());
}

class CannonTest : public ArtilleryTest, public testing::WithParamInterface<const char*> {};

TEST_P(CannonTest, TheTorchLightsTheCannonsFuseAndItsBlastKillsOrcsOnTheRoad) {
    WatchKills();
    StartMatch(GetParam());
    GoToCannonAndTakeTheTorch();
    ASSERT_FALSE(Cannon().ShouldDisplayIcon()) << "the torch is in hand";

    for (int light = 0; light < 10 && !HasKilledWith(KillType::Simple); ++light) {
        ASSERT_TRUE(StepUntil(IsOrcInBlast, 90));
        // The fuse burns while they come on.
        LightFuse();
        EXPECT_TRUE(Cannon().IsShot());
        EXPECT_EQ(Cannon().ShooterID(), Network::LocalPlayer()->ActorNumber());
        // Longer than the 3.95 s after which the cannon is ready again, so the next light is not
        // refused.
        Step(4);
    }
    EXPECT_TRUE(HasKilledWith(KillType::Simple));
    EXPECT_TRUE(std::ranges::all_of(blows, [](const Blow& blow) {
        // Blows of other kinds are let through; just the cannon's kind must carry this damage.
        return blow.kind != KillType::Simple || blow.damage == CannonShotController::BaseDamage * 10;
    }));
}

INSTANTIATE_TEST_SUITE_P(OnEachMap, CannonTest,
                         testing::Values("HumanCastle", "Castle", "TheLastStronghold", "WinterMountains",
                                         "DarkVillage"));

TEST_F(ArtilleryTest, TheSiegeTowerRollsOnTheGroundUpToTheWallAndLowersItsDrawbridge) {
    StartMatch("HumanCastle");
    SiegeTowerController& tower = *Scenes::Find<SiegeTowerController>();
    // The smallest and greatest height are taken below, which is undefined for an empty list.
    ASSERT_FALSE(tower.wheelFeet.empty());
    // Height of a wheel's foot over the ground, negative when sunk. The ray starts 20 above the
    // foot and reaches 20 below it. Where it finds no ground the result is Infinity, which fails
    // the check against 0.8.
    const auto heightAboveGround = [&tower](const Vector3& foot) {
        const Vector3 point = tower.Object().TransformPoint(foot);
        const auto ground =
            Physics::Raycast(point + Axis::Up * 20, Axis::Down, 40, tower.groundLayers, Triggers::Ignore);
        return ground ? point.y - ground->point.y : Infinity;
    };
    // It set off at the scene's start; on the way it rises, falls and leans with the ground under its wheels.
    while (!tower.HasReachedDestination()) {
        SCOPED_TRACE(tower.PositionFromStartingToDestination());
        std::vector<float> heights;
        std::ranges::transform(tower.wheelFeet, std::back_inserter(heights), heightAboveGround);
        EXPECT_NEAR(std::ranges::min(heights), 0, 0.01f) << "it stands on its wheels, none sunk";
        EXPECT_LT(std::ranges::max(heights), 0.8f) << "none high in the air";
        EXPECT_LE(Angle(tower.Object().Up(), Axis::Up), 6.01f) << "a tall tower leans but little";
        Step(0.5f);
    }
    EXPECT_LT(Distance(tower.Object().Position(), tower.destinationTransform->Position()), 0.1f);
    // The bridge starts to open after the arrival, so it is given time before its angle is
    // compared.
    ASSERT_TRUE(StepUntil([&] { return tower.HasOpenedDoors(); }, 1.5f));
    EXPECT_NEAR(tower.doorsTransform->LocalEulerAngles().x, tower.doorAngleRotation, 0.5f);
}

} // namespace
} // namespace Halvesk
