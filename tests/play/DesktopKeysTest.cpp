/*
 * Plays the game inside the test process and feeds it keyboard, mouse and typed text through a
 * DesktopRig that stands in as the source of Input. A test first brings the game to a menu or
 * match, then calls SitDown, and from there hands over device states and steps the clock. The
 * helpers share a set of held keys, so a hold can span several actions until LetGo clears it.
 * Results are read from the game itself: the camera's angles, the count of fired arrows, the texts
 * shown and the state of the hands. The tests that run per map check where things stand and leave
 * the rig unplugged.
 */
#include "app/DesktopHud.h"
#include "archery/bow/BowController.h"
#include "archery/slots/PlayerSpells.h"
#include "archery/slots/SpellInGameSlot.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/slots/SpellsGUI.h"
#include "backends/desktop_rig/DesktopRig.h"
#include "coop/gate/GateController.h"
#include "coop/pause/PauseController.h"
#include "coop/pause/PauseMenuManager.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/system/EnumNames.h"
#include "platform/widgets/Canvas.h"
#include "player/PlayerController.h"
#include "player/death/PlayerDeathControllerTiers.h"
#include "player/gestures/GesturesController.h"
#include "player/items/PickableItemHandleController.h"
#include "player/teleport/TeleportCollider.h"
#include "support/Friends.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"
#include "ui/buttons/VrButton.h"
#include "ui/first_start/FirstWindowController.h"
#include "ui/first_start/FirstWindowsTransitionController.h"
#include "ui/health/GateBlowJolt.h"
#include "ui/localization/LanguageChangerCore.h"

namespace Halvesk {
namespace {

/// The game under the desktop rig, which is handed keys as a window would hand them over.
class DesktopKeys : public GameTest {
protected:
    // The rig is a member and dies with the fixture, so Input has to drop it here, before the
    // members are destroyed. This is also right for tests that did not call SitDown.
    ~DesktopKeys() override { Input::SetSource(nullptr); }

    // Called once the wanted scene is up. Arrows are counted from here on, and the short step
    // gives the rig some frames before the first key arrives.
    void SitDown() {
        Input::SetSource(&rig);
        BowController::OnArrowFire.Add(&listener, [this](Ref<SceneObject>) { ++arrowsShot; });
        Step(0.2f);
    }

    // Presses, mouse motion and typed text last for one frame: after the step the rig is handed a
    // state with nothing but the held keys, so a later Step does not repeat them.
    void RunFrameWith(KeyboardAndMouse devices) {
        // Whatever the caller put in down is replaced. A key pressed in this frame counts as down
        // too, even if it is not held.
        devices.down = held | devices.pressed;
        rig.Receive(devices);
        Step(Driver::FrameTime);
        rig.Receive({.down = held});
    }

    /// Down for a single frame.
    void Tap(Key key) { RunFrameWith({.pressed = KeyboardAndMouse::Only(key)}); }

    // The key joins the held set before the tap, so it stays down once the tap's frame is over.
    // Holds add up: Hold(G) followed by Hold(One) leaves both down until LetGo.
    void Hold(Key key, float seconds) {
        held.set(static_cast<std::size_t>(key));
        Tap(key);
        Step(seconds);
    }

    // Releases the whole held set at once. The extra frame is the first one in which the game sees
    // the keys up, and the time asked for comes after it.
    void LetGo(float seconds) {
        held.reset();
        RunFrameWith({});
        Step(seconds);
    }

    // Turns the view with the mouse, in one frame, from where it is now to the point. DeltaAngle
    // takes the short way round, so going from a yaw of 350 to 10 degrees is a motion of 200
    // pixels, not -3400. Held keys stay down meanwhile, which lets a test look away in the middle
    // of a hold.
    void LookAt(const Vector3& point) {
        constexpr float PixelsPerDegree = 10;
        const Vector3 now = Eye().EulerAngles();
        const Vector3 wanted = EulerAngles(LookRotation(point - Eye().Position()));
        RunFrameWith(
            {.mouseMotion = Vector2{DeltaAngle(now.y, wanted.y), DeltaAngle(now.x, wanted.x)} * PixelsPerDegree});
    }

    static const SceneObject& Eye() { return Camera::Main()->Object(); }

    // The angle between the line of sight and the root of the pause menu: 0 means that the player
    // looks straight at it.
    static float DegreesFromMenu() {
        return Angle(Eye().Forward(),
                     PauseMenuManager::Instance()->PauseMenuRootTransform->Position() - Eye().Position());
    }

    GameSenses senses;
    // Built on senses, which must therefore be declared before it.
    DesktopRig rig{senses};
    // Keys that stay down from frame to frame, until LetGo.
    KeyboardAndMouse::Keys held;
    Referable listener;
    int arrowsShot = 0;
};

TEST_F(DesktopKeys, NumbersCastTheirSpellsOnceAndOnlyQAndETurnTheView) {
    constexpr std::tuple<Key, SlotPostion, AbilityType> spells[] = {
        {Key::One, SlotPostion::Top, AbilityType::FireArrow},
        {Key::Two, SlotPostion::Left, AbilityType::FreezingArrow},
        {Key::Three, SlotPostion::Bottom, AbilityType::SoulTrap},
        {Key::Four, SlotPostion::Right, AbilityType::IceBolt}};
    GoToMainMenu();
    // Levels and slots are set in the main menu, before the match is entered, so that the wheel
    // has a known spell at each of the four positions.
    for (const auto& [key, slot, spell] : spells) {
        PlayerSpells::SetSpellLevel(spell, 1);
        PlayerSpells::SetSpellSlot(slot, spell);
    }
    // With snap turn on, a stray turn would be a jump of 45 degrees, far outside the 0.1 degrees
    // that the checks below allow.
    SettingsUtility::SetIsSnapTurnEnabled(true);
    EnterMatch();
    Click("Start");
    SitDown();

    const float ahead = Eye().EulerAngles().y;
    const SpellSelectController& selector = *senses.HeldBow()->spellSelectController;
    for (const auto& [key, slot, spell] : spells) {
        SCOPED_TRACE(EnumName(spell));
        const SpellInGameSlot& wheelSlot = *selector.spellsGUI->GetSlotByPosition(slot);
        // A slot that was still cooling down would satisfy the check after the shot without any
        // spell having been cast.
        ASSERT_TRUE(wheelSlot.IsCooldownFinished());
        Tap(key);
        // The click lasts one frame, yet a whole shot has to come of it. The 0.8 seconds leave the
        // rig time to draw and release.
        Tap(Key::LeftButton);
        Step(0.8f);
        EXPECT_FALSE(wheelSlot.IsCooldownFinished());
        EXPECT_NEAR(DeltaAngle(ahead, Eye().EulerAngles().y), 0, 0.1f);
    }
    // A fifth draw with no number before it. The right stick must be at rest, or the last spell's
    // choice would still be in force.
    Hold(Key::LeftButton, 0.8f);
    EXPECT_EQ(Input::Action(Hand::Right, Control::Stick).Axes(), Vector2{}) << "the next arrow is a plain one";
    LetGo(0.3f);

    // Yaw is measured from the first heading, not from the last turn: E leads from 0 to 45, and Q
    // takes those 45 back to 0.
    for (const auto& [key, yaw] : {std::pair{Key::E, 45.0f}, {Key::Q, 0.0f}}) {
        Tap(key);
        Step(0.1f);
        EXPECT_NEAR(DeltaAngle(ahead, Eye().EulerAngles().y), yaw, 0.1f);
    }
}

TEST_F(DesktopKeys, AClickShootsAlsoAfterTheTorchAndAfterADeathInMidDraw) {
    StartMatch();
    SitDown();
    LookAt(RackTorch().Object().Position() + Axis::Up * 0.8f);
    // F stays down while the view moves away from the rack, so the torch is carried along. Letting
    // go must bring it back by itself.
    Hold(Key::F, 0.5f);
    ASSERT_FALSE(IsInRack(RackTorch()));
    LookAt(Eye().Position() + Vector3{0, 10, 30});
    LetGo(0.5f);
    EXPECT_TRUE(IsInRack(RackTorch()));
    Tap(Key::LeftButton);
    Step(0.8f);
    EXPECT_EQ(arrowsShot, 1);

    Hold(Key::LeftButton, 0.8f);
    // The button is still in the held set, so it stays down through the death and the return to
    // life. Letting it go afterwards must not fire, hence the count of 1, and the next click must
    // work as usual.
    LocalPlayer().PlayerDeathController().As<PlayerDeathControllerWave>()->Die({.KillType = KillType::Axe});
    ASSERT_TRUE(StepUntil([] { return !LocalPlayer().IsPlayerDead(); }));
    LetGo(0.5f);
    EXPECT_EQ(arrowsShot, 1);
    Tap(Key::LeftButton);
    Step(0.8f);
    EXPECT_EQ(arrowsShot, 2);
}

TEST_F(DesktopKeys, TheBowHangsLowBetweenShotsAndComesUpToTheEyeForADraw) {
    StartMatch();
    SitDown();
    // How far below the eye the bow's hand is, in metres.
    const auto bowDrop = [] {
        // The offset from head to hand is measured along the head's own up axis and negated, so a
        // hand below the eye gives a positive number: 0.6 m straight below a level head is 0.6.
        const InputState& state = Input::State();
        return -Dot(state[Hand::Left].pose.position - state.head.position, state.head.rotation * Axis::Up);
    };
    Step(2);
    EXPECT_GT(bowDrop(), 0.5f) << "at rest";
    Hold(Key::LeftButton, 0.6f);
    EXPECT_LT(bowDrop(), 0.25f) << "drawn";
    // Half a second after the shot the bow must still be up; the two seconds that follow are
    // enough for it to sink.
    LetGo(0.5f);
    EXPECT_EQ(arrowsShot, 1);
    EXPECT_LT(bowDrop(), 0.25f) << "ready for the next shot";
    Step(2);
    EXPECT_GT(bowDrop(), 0.5f) << "at rest again";
}

TEST_F(DesktopKeys, AMenuThatOpensOutOfSightDrawsTheViewToItselfOnce) {
    StartMatch();
    SitDown();
    const Vector3 gate = GateController::Instance()->Object().Position();
    // Facing the gate puts the menu out of sight, which the check for more than 90 degrees further
    // down confirms.
    LookAt(gate);
    Tap(Key::Escape);
    Step(0.5f);
    EXPECT_LT(DegreesFromMenu(), 5);
    // The menu is still open while the player looks away again. Were the view drawn more than
    // once, the angle would shrink back during this half second.
    LookAt(gate);
    Step(0.5f);
    EXPECT_GT(DegreesFromMenu(), 90);
    Tap(Key::Escape);
    Step(0.5f);
    EXPECT_FALSE(PauseController::Instance()->IsPauseMenuOpened());

    // With no more enemies allowed in, the match ends and its menu opens without a key press. The
    // view has to turn to that one as well.
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    ASSERT_TRUE(StepUntil([&] { return HasButton("Restart"); }));
    Step(0.5f);
    EXPECT_LT(DegreesFromMenu(), 5);
    for (const Ref<VrButton>& button : Scenes::FindAll<VrButton>()) {
        EXPECT_FALSE(button->IsOverButton()) << "a stray click would end the match: " << button->Object().Path();
    }
    EXPECT_EQ(std::ranges::count(Texts(), "100%"), 0) << "every platform's plaque follows the gate";
}

TEST_F(DesktopKeys, EachFirstStartWindowOpensInTheMiddleOfTheView) {
    Until("Loaded scene: MainMenu");
    Step(1);
    SitDown();
    // Gives null while the active controller is of another kind, so callers check it before they
    // use the window.
    const auto shown = [] {
        const Ref<FirstWindowsTransitionController> first =
            WindowsTransitionController::ActiveController().As<FirstWindowsTransitionController>();
        return first ? first->CurrentWindow() : nullptr;
    };
    // Aims at the middle of the canvas's collider, since that is the area the player sees. A
    // window must be open.
    const auto degreesFromShown = [&] {
        const Vector3 middle = shown()->GetInChildren<Canvas>()->Object().Get<Collider>()->WorldBounds().Center();
        return Angle(Eye().Forward(), middle - Eye().Position());
    };
    for (int windows = 0; windows < 2; ++windows) {
        ASSERT_TRUE(shown()) << windows;
        const Ref<SceneObject> window = shown();
        // Down and to the side, where the last window's Continue button was: the next window takes its place.
        RunFrameWith({.mouseMotion = {95, 170}});
        Step(0.5f);
        // The motion of 95 and 170 pixels is 9.5 degrees aside and 17 down, together about 19, so
        // a centred window ends up beyond 15.
        EXPECT_GT(degreesFromShown(), 15);
        // Called directly, because the view has just been turned off the window and a click would
        // miss its button.
        window->Get<FirstWindowController>()->OnContinue();
        Step(0.5f);
        ASSERT_NE(shown(), window);
        EXPECT_LT(degreesFromShown(), 0.5f) << shown()->Path();
    }
}

TEST_F(DesktopKeys, AnOpenKeyboardTakesTheLettersAndDigitsWhichThenDoNotWalk) {
    GoToMainMenu();
    Click("Settings");
    Click("PlayerName");
    SitDown();
    Step(1);
    const Vector3 eye = Eye().Position();
    // Key and character come together, as a window reports them. The text grows to "Qwe 7", and
    // "!" adds nothing.
    for (const auto& [key, character] : {std::pair{Key::Q, "Q"},
                                         {Key::W, "w"},
                                         {Key::E, "e"},
                                         {Key::Space, " "},
                                         {Key::Seven, "7"},
                                         {Key::One, "!"}}) {
        RunFrameWith({.pressed = KeyboardAndMouse::Only(key), .typed = character});
    }
    // These holds carry no typed text, so they test walking alone. Backspace then removes the 7
    // and x follows, which gives "Qwe x".
    Hold(Key::W, 0.3f);
    Hold(Key::A, 0.3f);
    LetGo(0.1f);
    Tap(Key::Backspace);
    RunFrameWith({.pressed = KeyboardAndMouse::Only(Key::X), .typed = "x"});
    EXPECT_TRUE(Shows("Qwe x")) << "a character that the keyboard has no key for is not typed";
    EXPECT_LT(Distance(Eye().Position(), eye), 0.01f);

    WindowsTransitionController::ActiveController()->CloseAllWindows();
    Step(0.1f);
    Hold(Key::W, 0.3f);
    LetGo(0.1f);
    EXPECT_GT(Distance(Eye().Position(), eye), 0.1f) << "with the keyboard closed, W walks again";
}

// The parameter is the name of the map to start the match on.
class DesktopKeysOnMaps : public DesktopKeys, public testing::WithParamInterface<const char*> {};

TEST_P(DesktopKeysOnMaps, TheRackTorchStandsClearOfTheRoadAheadAndOfTheGateBehind) {
    StartMatch(GetParam());
    Step(0.5f);
    const Vector3 eye = Eye().Position();
    const Vector3 torch = Flat(RackTorch().Object().Position() - eye);
    EXPECT_GT(Angle(torch, Flat(GateController::Instance()->Object().Position() - eye)), 60);
    EXPECT_GT(Angle(torch, Flat(Platform(0).Object().Forward())), 60);
}

TEST_P(DesktopKeysOnMaps, TheTownsHealthOnTheFirstPlatformIsWithinTheViewAhead) {
    StartMatch(GetParam());
    Step(0.5f);
    const Vector3 eye = Eye().Position();
    const std::vector<Ref<GateBlowJolt>> displays = Scenes::FindAll<GateBlowJolt>();
    // Several displays can stand on a map, so the one nearest to the eye is taken. There must be
    // at least one.
    const Ref<GateBlowJolt> plaque = *std::ranges::min_element(
        displays, {}, [&](const Ref<GateBlowJolt>& display) { return Distance(display->Object().Position(), eye); });
    const Vector3 toPlaque = plaque->Object().Position() - eye;
    // Height lost divided by distance is the sine of the angle below the horizon: 1 m down at 2 m
    // away is 30 degrees, the limit here, which keeps 5 degrees in hand.
    EXPECT_LT(Degrees(std::asin(-toPlaque.y / Length(toPlaque))), 30) << "the desktop's view reaches 35 degrees down";
}

INSTANTIATE_TEST_SUITE_P(Maps, DesktopKeysOnMaps, testing::Values("ElvenTown", "HumanCastle"));

TEST_F(DesktopKeys, AnArrivalTurnsTheViewToWhereItsPlatformFaces) {
    StartMatch();
    SitDown();
    // Shot at from the first platform, the last one has a cliff behind it, in the line of the shot.
    const TeleportCollider& last = Platform(7);
    LookAt(last.teleportCollider->WorldBounds().Center());
    Hold(Key::LeftButton, 0.8f);
    // Covers the arrow's flight, the move to the platform and the turn of the view.
    LetGo(1.5f);
    ASSERT_EQ(last.numberOfPlayersOnPlatform, 1);
    EXPECT_LT(Angle(Flat(Eye().Forward()), Flat(last.Object().Forward())), 3);

    // The mouse is the player's again.
    const float yaw = Eye().EulerAngles().y;
    // At 10 pixels per degree, 300 pixels are 30 degrees. The wait afterwards would expose a rig
    // that still pulls the view back to the platform's heading.
    RunFrameWith({.mouseMotion = {300, 0}});
    Step(0.5f);
    EXPECT_NEAR(DeltaAngle(yaw, Eye().EulerAngles().y), 30, 0.5f);
}

TEST_F(DesktopKeys, TheLegendAndTheMouseHintSpeakThePlayersLanguage) {
    StartMatch();
    SitDown();
    DesktopHud hud;
    // Switches the language, draws the HUD anew and looks for every phrase inside the texts then
    // shown. A part of a text is enough, as a line may hold more than the phrase.
    const auto shows = [&](const char* language, std::initializer_list<std::string_view> wanted) {
        LanguageChangerCore::Instance()->ChangeLanguage(language);
        hud.Show(rig.Draw(), rig.Legend(), false);
        const std::vector<std::string> texts = Texts();
        for (const std::string_view text : wanted) {
            EXPECT_TRUE(std::ranges::any_of(
                texts, [&](const std::string& each) { return each.find(text) != std::string::npos; }))
                << language << ": " << text;
        }
    };
    shows("kr", {"누르면 당기고 놓으면 발사", "주문 선택", "클릭하면 마우스로"});
    shows("zh_cn", {"按住拉弓，松开放箭", "选择法术", "点击后即可用鼠标"});
    shows("en", {"Hold to draw, let go to shoot", "Choose a spell", "Click to look around"});
    // One picks the top slot, and with no shot fired since, the legend must announce that spell
    // for the next arrow.
    Tap(Key::One);
    shows("zh_cn", {"下一支箭：上方的法术"});
}

TEST_F(DesktopKeys, OnlineGAndANumberMakeAGestureAndVTalks) {
    using enum Gesture::GestureType;
    Friends party;
    // The party's server must exist first, because the game is launched with its address.
    Launch({"--server", party.server.Address()});
    party.Include(*this);
    party.Host(*this);
    Click("Start");
    SettingsUtility::SetIsSnapTurnEnabled(true);
    SitDown();

    const float ahead = Eye().EulerAngles().y;
    for (const auto& [key, gesture] :
         {std::pair{Key::One, Point}, {Key::Two, Ok}, {Key::Three, Open}, {Key::Four, Scissors}}) {
        // G goes down first and stays down with the number, which makes the number a gesture
        // instead of a spell. LetGo frees both before the next pair.
        Hold(Key::G, 0.1f);
        Hold(key, 0.2f);
        EXPECT_EQ(HandsOf(LocalPlayer()).gesturesController->gestureHands.front()->GestureType(), gesture);
        EXPECT_NEAR(DeltaAngle(ahead, Eye().EulerAngles().y), 0, 0.1f);
        LetGo(0.5f);
    }
    EXPECT_TRUE(senses.HeldBow());
    Hold(Key::V, 0.1f);
    EXPECT_TRUE(Input::Action(Hand::Right, Control::Primary).IsPressed());
}

} // namespace
} // namespace Halvesk
