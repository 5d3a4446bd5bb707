/*
 * Plays a match with a single player and checks what becomes of the hands, the view and the items
 * in them through pauses, deaths, teleports and changed settings. The fixture's helpers set the
 * input or the pose and then step the game, because most results appear only once frames have run.
 * Many tests come down to HandsType: Controllers goes with an open window or a warning, Archery
 * with play, and Gestures with a ghost. Settings are changed in the middle of a match on purpose,
 * to show that the hands follow at once.
 */
#include "archery/bow/ArcheryController.h"
#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "content/models/player/PlayerColors.h"
#include "content/templates/player/PlayerHands.h"
#include "coop/gate/GateController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/PauseMenuManager.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/LayerType.h"
#include "foundation/layers/TagType.h"
#include "foundation/maps/Map.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/HapticSuit.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/Outline.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerTiers.h"
#include "player/haptics/HapticSuitPlayer.h"
#include "player/items/PickableItemHandleController.h"
#include "player/rig/PlatformWarning.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"
#include "support/SceneTest.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

using HandsType = HandsController::HandsType;

// The accessors look the player up at each call, so they stay right when a match is entered or the
// hands are switched.
class LonePlayerTest : public GameTest {
protected:
    static const SceneObject& Eye() { return PlayerCameraController::Instance()->CameraEye()->Object(); }
    static HandsType Hands() { return HandsOf(LocalPlayer()).CurrentHandsType(); }
    // Works only in a match whose death controller is the wave one, since the result of the cast
    // is dereferenced unchecked.
    static PlayerDeathControllerWave& Death() {
        return *LocalPlayer().PlayerDeathController().As<PlayerDeathControllerWave>();
    }
    static bool IsViewRed() { return Eye().Get<ViewOverlay>()->IsEnabled(); }
    static void Die() { Death().Die({.KillType = KillType::Axe, .KillMessage = "Felled by a test"}); }

    // The hand arrives and a step passes before the grip closes, so that the item can notice the
    // hand first.
    void Grab(const std::string& hand, const Vector3& point) {
        Reach(*this, hand, point, Platform(0));
        Step(0.1f);
        SetInput(*this, hand + ".grip", 1);
        Step(0.1f);
    }

    // Opens the grip and brings the body back to its stance within one step; the other hand's grip
    // is left as it was.
    void LetGo(const std::string& hand) {
        SetInput(*this, hand + ".grip", 0);
        StandStill(*this);
        Step(0.1f);
    }

    /// Degrees by which holding the stick for that long turns the view.
    float Turn(const std::string& stick, const Vector2& push, float seconds) {
        // DeltaAngle takes the short way round, so a turn from 350 to 35 degrees counts as 45 and
        // not as -315.
        const float before = Eye().EulerAngles().y;
        SetInput(*this, stick, push.x, push.y);
        Step(seconds);
        // The stick goes back to the centre for a moment, so that the next call starts a new push.
        SetInput(*this, stick, 0);
        Step(0.05f);
        return std::round(DeltaAngle(before, Eye().EulerAngles().y));
    }
};

// Is the connected suit for as long as it lives. Only one may exist at a time, as the destructor
// clears the pointer whoever set it. Patterns arrive as views and are stored as strings of their
// own.
struct RecordingSuit : HapticSuit {
    RecordingSuit() { connected = this; }
    ~RecordingSuit() override { connected = nullptr; }
    void Play(std::string_view pattern) override { played.emplace_back(pattern); }

    std::vector<std::string> played;
};

} // namespace

TEST_F(LonePlayerTest, StandsOnTheFirstPlatformAndSwitchesHandsWithTheMatchAndTheSetting) {
    GoToMainMenu();
    EnterMatch();
    StandStill(*this);
    Step(0.1f);
    EXPECT_EQ(Camera::Main(), PlayerCameraController::Instance()->CameraEye());
    EXPECT_THAT(Eye().Position(), IsNear(Platform(0).Object().Position() + Axis::Up * 3.4f));
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).color, SinglePlayerColors().handMaterial->color);
    EXPECT_EQ(Hands(), HandsType::Controllers);

    Click("Start");
    Step(0.1f);
    // The path tells which hand an object hangs from. A right-handed player has the bow in the
    // left hand; after the switch below, the pointer is in the left and the bow in the right.
    EXPECT_THAT(Find("BowController"),
                testing::ElementsAre(testing::Field(&FoundObject::path, testing::HasSubstr("LeftController"))));
    EXPECT_TRUE(Find("SteamVR_LaserPointer").empty());

    Press("menu");
    // Switched while the menu is open: the pointer must change hands without a step, and the bow
    // must not appear until the menu closes.
    SettingsUtility::SetIsLeftHanded(true);
    EXPECT_THAT(Find("SteamVR_LaserPointer"),
                testing::ElementsAre(testing::Field(&FoundObject::path, testing::HasSubstr("LeftController"))));
    EXPECT_TRUE(Find("BowController").empty());
    Press("menu");
    EXPECT_THAT(Find("BowController"),
                testing::ElementsAre(testing::Field(&FoundObject::path, testing::HasSubstr("RightController"))));
    // A shot needs the bow and the arrow hand to work together, so it shows that both were set up
    // anew after the switch.
    EXPECT_NO_THROW(Shoot(Eye().Position() + Vector3{0, 0, 30}));

    // Alone there is nobody to wave to.
    Press("left.stickclick");
    Step(0.3f);
    EXPECT_EQ(Hands(), HandsType::Archery);
}

TEST_F(LonePlayerTest, SnapTurnsWithTheDominantStickAndRecentres) {
    StartMatch();
    StandStill(*this);
    Step(0.1f);
    EXPECT_EQ(Turn("right.stick", {1, 0}, 0.2f), 0) << "the setting is off";
    SettingsUtility::SetIsSnapTurnEnabled(true);
    // One turn is 45 degrees and repeats while the stick is held: 0.4 seconds give one, 1.2
    // seconds give three, hence -135.
    EXPECT_EQ(Turn("right.stick", {1, 0}, 0.4f), 45);
    EXPECT_EQ(Turn("right.stick", {-1, 0}, 1.2f), -135);
    // A push of 0.55 is too weak. Of the two slanted ones, 0.6 across by 0.65 up leans more
    // upwards and does nothing, while 0.65 by 0.6 turns the view.
    EXPECT_EQ(Turn("right.stick", {0.55f, 0}, 0.2f), 0);
    EXPECT_EQ(Turn("right.stick", {0.6f, 0.65f}, 0.2f), 0);
    SettingsUtility::SetIsLeftHanded(true);
    EXPECT_EQ(Turn("right.stick", {1, 0}, 0.2f), 0);
    EXPECT_EQ(Turn("left.stick", {0.65f, 0.6f}, 0.2f), 45);

    // Recentring must bring the eye back to this pose, although the head has since moved and
    // turned by 70 degrees.
    const Pose centred = Eye().WorldPose();
    Do("pose head 0.4 1.7 -0.3 0 70 0");
    Step(0.1f);
    Input::OnRecentred();
    Step(0.1f);
    EXPECT_THAT(Eye().Position(), IsNear(centred.position));
    EXPECT_THAT(Eye().Forward(), IsNear(centred.Forward()));
}

TEST_F(LonePlayerTest, TakesTheTorchOnlyInARunningMatchWithTheMainHandAndPutsItBack) {
    GoToMainMenu();
    EnterMatch();
    // Taken as a copy before anybody touches the torch, since the torch's own position changes as
    // it is carried.
    const Vector3 rack = RackTorch().Object().Position();
    Grab("right", rack);
    EXPECT_TRUE(IsInRack(RackTorch())) << "before the start";
    LetGo("right");
    Click("Start");
    Grab("left", rack);
    EXPECT_TRUE(IsInRack(RackTorch())) << "with the bow hand";
    LetGo("left");

    Grab("right", rack);
    const Vector3 raised = Eye().Position() + Vector3{0.5f, 0, 1};
    Reach(*this, "right", raised, Platform(0));
    Step(0.1f);
    EXPECT_THAT(RackTorch().Object().Position(), IsNear(raised));
    EXPECT_FALSE(RackTorch().Get<Outline>()->IsEnabled());
    // The hand that carries the torch must not show an arrow as well.
    EXPECT_FALSE(HandsOf(LocalPlayer()).archeryController->arrowHandController->IsArrowActive());
    LetGo("right");
    EXPECT_THAT(RackTorch().Object().Position(), IsNear(rack));
    EXPECT_TRUE(RackTorch().Get<Outline>()->IsEnabled());

    Grab("right", rack);
    EXPECT_FALSE(IsInRack(RackTorch()));
    // The grip stays closed through the whole pause, so the torch goes back because of the pause
    // and not because the hand opened.
    Press("menu");
    EXPECT_TRUE(IsInRack(RackTorch())) << "a pause takes it away";
    Press("menu");
    LetGo("right");

    // A throwable torch does not return when it is let go: the hand is free, yet the torch stays
    // taken until its time is up. LetGo steps 0.1 seconds and the wait below 2, which together
    // pass the 2 seconds set here.
    RackTorch().isThrowable = true;
    RackTorch().timeToReturnAfterThrow = 2;
    Grab("right", rack);
    LetGo("right");
    EXPECT_TRUE(RackTorch().IsTaken());
    EXPECT_FALSE(HandsOf(LocalPlayer()).IsHoldingItem());
    Step(2);
    EXPECT_TRUE(IsInRack(RackTorch()));
    EXPECT_NO_THROW(Shoot(Eye().Position() + Vector3{0, 0, 30}));
}

TEST_F(LonePlayerTest, TeleportsByArrowAndThePlatformLeftOpensAgain) {
    StartMatch();
    // Each leg starts where the last one ended, so the pairs must form a chain: 0 to 1, 1 to 4, 4
    // to 0.
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 4}, {4, 0}}) {
        ShootAtPlatform(*this, Platform(to));
        // An assertion that stops the test, since the next shot would otherwise leave from the
        // wrong platform.
        ASSERT_TRUE(StepUntil([to = to] { return LocalPlayer().ActualTeleportPlatform() == &Platform(to); }, 2)) << to;
        EXPECT_THAT(LocalPlayer().PlayerRig()->Position(), IsNear(Platform(to).Object().Position()));
        EXPECT_THAT(PauseMenuManager::Instance()->PauseMenuRootTransform->Forward(),
                    IsNear(Platform(to).Object().Forward()));
        EXPECT_FALSE(Platform(to).visualEffects->IsActive());
        EXPECT_EQ(Platform(from).numberOfPlayersOnPlatform, 0);
        // The platform just left is empty but still closed; its effects come back within the 1.1
        // seconds below.
        EXPECT_FALSE(Platform(from).IsPlatformEnabled());
        Step(1.1f);
        EXPECT_TRUE(Platform(from).visualEffects->IsActive());
    }
}

TEST_F(LonePlayerTest, DiesIntoAGhostAndRespawnsWhenTheLongEffectEnds) {
    StartMatch();
    // Kept as a value, because the gloves wear another material while the player is a ghost.
    const Color dye = GloveMaterialOf(LocalPlayer()).color;
    Die();
    // The two steps, 7.9 and then 0.2 seconds, close in on the respawn: it must come after 7.9 and
    // by 8.1.
    Step(7.9f);
    EXPECT_TRUE(LocalPlayer().IsPlayerDead());
    EXPECT_EQ(Hands(), HandsType::Gestures);
    EXPECT_EQ(&GloveMaterialOf(LocalPlayer()), GhostMaterial().get());
    EXPECT_TRUE(IsViewRed());

    Step(0.2f);
    EXPECT_FALSE(LocalPlayer().IsPlayerDead());
    EXPECT_EQ(Hands(), HandsType::Archery);
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).color, dye);
    EXPECT_FALSE(IsViewRed());

    // The gloves that came back are the ones that fade, at the eyes and only there.
    StandStill(*this);
    Do("pose left 0 1.7 0.1 0 0 0");
    Step(0.3f);
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).opacity, 0);
    // The fading gloves have a material of their own; if they faded the shared one, every other
    // user of it would vanish too.
    EXPECT_EQ(SinglePlayerColors().handMaterial->opacity, 1);
    StandStill(*this);
    Step(0.3f);
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).opacity, 1);
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).blending, Blending::Opaque);
}

TEST_F(LonePlayerTest, AShortDeathEndsInTheKillMenuUnlessThePlayerIsRevivedJustBefore) {
    StartMatch();
    Death().isLongTimeEffectWithRespawn = false;
    std::vector<std::string> messages;
    PlayerDeathControllerCore::OnPlayerDeath.Add([&](const std::string& message) { messages.push_back(message); });
    Die();
    // The kill menu is due between 4.9 and 5.2 seconds after death. Reviving at 4.9 and waiting
    // one second more shows that the pending menu was cancelled and not just late.
    Step(4.9f);
    Death().Respawn();
    Step(1);
    EXPECT_FALSE(PauseController::Instance()->IsPauseMenuOpened());

    Die();
    Step(5.2f);
    // Two deaths but one message: the event belongs to the menu's opening, which the first death
    // never reached.
    EXPECT_THAT(messages, testing::ElementsAre("Felled by a test"));
    EXPECT_EQ(Hands(), HandsType::Controllers);
    Death().Respawn();
    EXPECT_FALSE(PauseController::Instance()->IsPauseMenuOpened());
    EXPECT_EQ(Hands(), HandsType::Archery);
}

TEST_F(LonePlayerTest, AnOpenWindowKeepsItsPointerThroughAStrayStepAndThroughDeath) {
    StartMatch();
    // The warning starts before the menu opens and ends while it is open. Its end must not give
    // the bow back under the window, but Continue must.
    PlatformWarning::OnLocalPlayerEnter();
    Press("menu");
    PlatformWarning::OnLocalPlayerExit();
    EXPECT_EQ(Hands(), HandsType::Controllers);
    Click("Continue");
    EXPECT_EQ(Hands(), HandsType::Archery);

    // With no more enemies allowed in, the gate is lost. A death would normally bring the Gestures
    // hands, but here the pointer has to stay.
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    Die();
    EXPECT_EQ(Hands(), HandsType::Controllers);
}

TEST_F(LonePlayerTest, OnTheMobileTierDeathIsAVeilAndAnEscortCountsDown) {
    GoToMainMenu();
    // Set before the match is entered, so that the player is built for this tier.
    GameInfoCore::GameQuality = Quality::Mobile;
    EnterMatch();
    Click("Start");
    // A copy, so that the catalogue's own map keeps its kind; static, because MapInfo holds a
    // pointer to it that outlasts the test's body.
    static Map escort = *GameInfoCore::MapInfo;
    escort.GameType = GameType::Payload;
    GameInfoCore::MapInfo = &escort;
    Death().payloadRespawnDelay = 3;

    Die();
    Step(2.1f);
    EXPECT_TRUE(Shows("Respawn in 5 seconds"));
    EXPECT_TRUE(PlayerCameraController::Instance()->DeathEffect()->IsActive());
    EXPECT_EQ(&GloveMaterialOf(LocalPlayer()), GhostMaterial().get());
    // 2.1 and 1 make 3.1 seconds, just past the delay of 3.
    Step(1);
    EXPECT_FALSE(LocalPlayer().IsPlayerDead());
    EXPECT_FALSE(PlayerCameraController::Instance()->DeathEffect()->IsActive());
}

TEST_F(LonePlayerTest, LosesTheHandsInAWallAndTheBowOffThePlatformButNeverTheStartWindowsPointer) {
    // What the hands hold after the return is left to the caller: before the start the pointer
    // must still be there to click Start, and after it the bow must be back.
    const auto strayAndReturn = [this] {
        Do("pose head 0 2.4 3.2 0 0 0");
        Step(0.1f);
        EXPECT_TRUE(Shows("Get back to the platform!"));
        EXPECT_EQ(Hands(), HandsType::Controllers);
        StandStill(*this);
        Step(0.1f);
    };
    GoToMainMenu();
    EnterMatch();
    strayAndReturn();
    Click("Start");
    strayAndReturn();
    EXPECT_EQ(Hands(), HandsType::Archery);

    Step(2);
    SceneObject& obstacle = Scenes::Active().Add("Obstacle", Eye().Position());
    obstacle.SetLayer(LayerType::terrain);
    obstacle.Add<Collider>(BoxShape{});
    // The same box around the head, first with one tag and then with another: a tree leaves the
    // hands alone, a wall takes them away.
    SetTag(obstacle, TagType::Tree);
    Step(0.1f);
    EXPECT_EQ(Find("BowController").size(), 1u);
    SetTag(obstacle, TagType::Wall);
    Step(0.1f);
    EXPECT_TRUE(Find("BowController").empty());
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbHeyGetOutOfHere));
    Do("pose head 0.8 1.7 0 0 0 0");
    Step(0.1f);
    EXPECT_EQ(Find("BowController").size(), 1u);
}

TEST_F(LonePlayerTest, FeelsTheBowTheGateAndHitsUnlessVibrationIsOff) {
    RecordingSuit suit;
    StartMatch();
    const Vector3 target = Eye().Position() + Vector3{0, 0, 30};
    // Pulses are counted from the start, so each check compares with a count taken just before the
    // shot.
    const int clicks = Body().Pulses(Hand::Left);
    Shoot(target);
    EXPECT_GT(Body().Pulses(Hand::Left), clicks + 3);
    EXPECT_THAT(suit.played, testing::IsSupersetOf({"bow_pull_right", "shoot_left"}));
    SettingsUtility::SetIsControllerVibrationsEnabled(false);
    const int pulses = Body().Pulses(Hand::Right);
    Shoot(target);
    EXPECT_EQ(Body().Pulses(Hand::Right), pulses);

    suit.played.clear();
    HapticSuitPlayer& player = *LocalPlayer().Get<HapticSuitPlayer>();
    // The hit point lies one unit from the eye at the given yaw. 55 degrees still counts as the
    // front and 65 as the right, so the border lies between them.
    for (const float yaw : {55.0f, 65.0f, 180.0f, -90.0f}) {
        player.PlayHitHaptics(LocalPlayer(), Eye().TransformPoint(Euler(0, yaw, 0) * Axis::Forward));
    }
    // Three reports of a failing gate must give a single "low_hp". The controllers' vibration is
    // still off here, and the suit plays all the same.
    for (const float percent : {10.0f, 5.0f, 0.0f}) {
        GateController::onEnemiesEnter(percent);
    }
    EXPECT_THAT(suit.played, testing::ElementsAre("front_hit", "right_hit", "back_hit", "left_hit", "low_hp"));

    // Whatever the setting is by then, the suit lets go of the bow that it listened to.
    BowController& bow = *HandsOf(LocalPlayer()).archeryController->bowController;
    SettingsUtility::SetIsLeftHanded(true);
    player.SetEnabled(false);
    EXPECT_FALSE(bow.OnBowStretch.HasHandlers());
}

} // namespace Halvesk
