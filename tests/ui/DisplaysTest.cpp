/*
 * Checks the displays that hover in the world or lie on a canvas: floating messages, health bars,
 * the enemy indicator, item icons, the pause timer and the death indicator. A test builds a small
 * object, steps the time and reads back alpha, scale, colour or position. The shared scene puts
 * the camera at the origin, so an object's position is also its offset from the eye, and expected
 * sizes and heights in view follow from it.
 */
#include "archery/hits/HealthStateController.h"
#include "content/scenes/ui/MatchDisplays.h"
#include "content/templates/ui/HealthBars.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "content/windows/Scoreboards.h"
#include "content/windows/WindowKit.h"
#include "coop/pause/VotedPauseController.h"
#include "foundation/match/PlayersColorsController.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Light.h"
#include "platform/widgets/Canvas.h"
#include "player/model/PlayerColorSettings.h"
#include "player/rig/PlayerCameraController.h"
#include "support/SceneTest.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/floating/PointsFloatText.h"
#include "ui/health/CanvasBasedHealthbarController.h"
#include "ui/health/HealthBarController.h"
#include "ui/health/HealthBarGenericController.h"
#include "ui/health/SliderColorTransition.h"
#include "ui/indicators/EnemyIndicator.h"
#include "ui/indicators/InteractableItemIcon.h"
#include "ui/match/DeathIndicatorEffectController.h"
#include "ui/match/VotedPauseVisualsController.h"

namespace Halvesk {

namespace {

/// An eye at the origin that looks along Z, and the pool of floating texts.
class DisplaysTest : public SceneTest {
protected:
    DisplaysTest() {
        Scenes::Register("Displays", [](Scene& scene) {
            SceneObject& eye = scene.Add("Eye");
            auto& rig = eye.Add<PlayerCameraController>();
            rig.cameraEye = eye.Add<Camera>();
            // The disabled rig still carries the reference to the camera.
            rig.SetEnabled(false);
            AddFloatingTexts(scene);
        });
        Scenes::Load("Displays");
        StepFrames(2);
    }

    static FloatingTextController& Messages() { return *FloatingTextController::Instance(); }
};

TEST_F(DisplaysTest, AMessageRisesFadesAndIsUsedAgain) {
    const Ref<SceneObject> message = Messages().ShowMessage("Hello", 2, 4);
    // This names the canvas of the latest message, so it has to be taken before another message is
    // shown.
    const FloatTextCanvas& text = *Messages().CurrentFloatTextCanvas;
    EXPECT_THAT(message->Position(), IsNear({0, 0, 4}));
    // The message stays for its 2 seconds and then fades over vanishTime, so half of that time
    // later its alpha is near 0.5.
    Step(2 + text.vanishTime / 2);
    EXPECT_NEAR(text.canvasGroup->alpha, 0.5f, 0.05f);
    EXPECT_NEAR(message->Position().y, 0.18f, 0.01f);
    Step(text.vanishTime);
    EXPECT_THAT(Text::AllShown(), testing::IsEmpty());

    // More than the pool holds, twice over: it grows once.
    for (int round = 0; round < 2; ++round) {
        for (int count = 0; count < 20; ++count) {
            Messages().ShowMessage("Again", 1, 4);
        }
        EXPECT_THAT(Text::AllShown(), testing::SizeIs(20));
        // This has to outlast the one second of showing and the fade. Otherwise the second round
        // would find old texts still shown and the pool would have to grow again.
        Step(2);
    }
    EXPECT_THAT(Scenes::FindAll<FloatTextCanvas>(Inactive::Include), testing::SizeIs(20));
}

TEST_F(DisplaysTest, MessagesThatComeTogetherDoNotCoverEachOther) {
    std::vector<Ref<FloatTextCanvas>> texts;
    for (const char* message : {"One", "Two\nlines", "Three"}) {
        Messages().ShowMessage(message, 2, 4);
        texts.push_back(Messages().CurrentFloatTextCanvas);
    }
    // The newest message takes the requested place and the earlier ones make way upwards, so the
    // list runs from the top of the stack to the bottom.
    EXPECT_THAT(texts[2]->Object().Position(), IsNear({0, 0, 4}));
    Step(1);
    // The height in the world of a plate's edge: a side of 1 gives the top, -1 the bottom. Half
    // the plate's height is measured from its centre.
    const auto edge = [&texts](int text, float side) {
        const Image& plate = *texts[text]->backdrop;
        return plate.Object().TransformPoint({0, side * plate.size.y / 2, 0}).y;
    };
    // Stacked one above the other, with a little air between.
    for (const int lower : {1, 2}) {
        // The bottom of the upper plate minus the top of the lower one; a negative gap would mean
        // that they overlap.
        const float gap = edge(lower - 1, -1) - edge(lower, 1);
        EXPECT_GT(gap, 0.02f) << lower;
        EXPECT_LT(gap, 0.12f) << lower;
    }
}

TEST_F(DisplaysTest, TextsInOneLineOfSightRiseClearOfEachOtherAndThoseSideBySideStay) {
    // Takes a text straight from the pool and places it freely, so that the tests below decide
    // themselves which text is stacked above which.
    const auto hint = [](const Vector3& place) -> FloatTextCanvas& {
        FloatTextCanvas& text = FloatingTextPool::Instance()->GetFloatingText()->Initialize(Colors::White);
        text.StartMovingText(place, {}, place, "Teleport here", 2);
        text.Object().SetActive(true);
        text.ShowBackdrop();
        return text;
    };
    // With the eye at the origin, the y of the normalized position tells how high the text
    // appears, whatever its distance.
    const auto heightInView = [](const FloatTextCanvas& text) { return Normalized(text.Object().Position()).y; };
    // Far beyond one another, and a little to the side: seen from the eye they would cover each other.
    FloatTextCanvas& near = hint({0, 0, 40});
    FloatTextCanvas& far = hint({1, 0, 120});
    far.StackAbove(near);
    // Dividing a height by its depth makes texts at different distances comparable: 1 unit at
    // depth 40 looks as high as 3 units at depth 120.
    const float nearTop = near.backdrop->Object().TransformPoint({0, near.backdrop->size.y / 2, 0}).y / 40;
    const float farBottom = far.backdrop->Object().TransformPoint({0, -far.backdrop->size.y / 2, 0}).y / 120;
    EXPECT_GT(farBottom, nearTop);

    // These two stand about 37 degrees to either side of the view's axis, so they cannot cover
    // each other and stacking must leave the height alone.
    FloatTextCanvas& left = hint({-30, 0, 40});
    FloatTextCanvas& right = hint({30, 0, 40});
    right.StackAbove(left);
    EXPECT_NEAR(heightInView(right), heightInView(left), 1e-4f);
}

TEST_F(DisplaysTest, AMessageWithoutATimeStays) {
    // A time of 0 means no end, not an instant one.
    Messages().ShowMessage("Hint", 0, 4);
    Step(10);
    EXPECT_THAT(Text::AllShown(), testing::ElementsAre("Hint"));
}

TEST_F(DisplaysTest, WithoutAnEyeNothingIsShownAndThePoolKeepsItsTexts) {
    const std::size_t stock = Scenes::FindAll<FloatTextCanvas>(Inactive::Include).size();
    Scenes::FindObject("Eye")->Destroy();
    StepFrames();
    // Thirty tries are more than the pool holds. If a failed message kept the text it had taken,
    // the pool would run dry and grow, and the count below would differ from the stock.
    for (int count = 0; count < 30; ++count) {
        EXPECT_FALSE(Messages().ShowMessage("Unseen", 1, 4));
    }
    Step(2);
    EXPECT_THAT(Scenes::FindAll<FloatTextCanvas>(Inactive::Include), testing::SizeIs(stock));
}

TEST_F(DisplaysTest, ANameIsColouredByAValidSlotAndNeverReadAsMarkup) {
    // Being static, the settings can be named in a lambda without a capture, and the pointer
    // handed to the controller stays valid after the spawn.
    static const PlayerColorSettings red{.playerColor = {1, 0, 0}};
    Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        root.Add<PlayersColorsController>().multiPlayerColorSettingsPC = {&red};
    });
    EXPECT_EQ(Messages().GetColoredByPlayerMessage("abc", 0), "<color=#FF0000>abc</color>");
    // With one colour in the list, 0 is the only valid slot. Slots -1 and 1 lie just outside it
    // and give the name back without a colour.
    EXPECT_EQ(Messages().GetColoredByPlayerMessage("abc", -1), "abc");
    EXPECT_EQ(Messages().GetColoredByPlayerMessage("abc", 1), "abc");

    // Tags inside the name come out as plain characters, while the <b> added after the colouring
    // still works as markup and is missing from the shown text.
    Messages().ShowMessage(Messages().GetColoredByPlayerMessage("</color><size=900>Orc", 0) + " <b>joined</b>", 1, 4);
    EXPECT_THAT(Text::AllShown(), testing::ElementsAre("</color><size=900>Orc joined"));
}

TEST_F(DisplaysTest, AHealthBarShowsAfterEachWoundAndFadesOverItsVanishingTime) {
    SceneObject& orc = Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        AddHealthBar(root, root.Add<HealthStateController>(), 4).timeOfHealthBarVanishing = 2;
    });
    HealthStateController& health = *orc.Get<HealthStateController>();
    const HealthBarController& bar = *orc.GetInChildren<HealthBarController>();
    health.SetHealth(100);
    EXPECT_FALSE(bar.IsHealthBarVisible());

    // The bar holds for about one second and then fades over the 2 seconds set above. It is half
    // gone after 2 seconds, still opaque 0.9 seconds after the next wound, which starts the time
    // anew, and hidden after 3.1.
    health.SetCurrentHealthPoints(75);
    Step(2);
    EXPECT_NEAR(bar.FillBarPart->color.a, 0.5f, 0.02f);
    health.SetCurrentHealthPoints(25);
    Step(0.9f);
    EXPECT_EQ(bar.FillBarPart->color.a, 1);
    EXPECT_EQ(bar.FillBarPart->Object().LocalScale().x, 0.25f);
    Step(2.2f);
    EXPECT_FALSE(bar.IsHealthBarVisible());
    // Looks for the canvas in the list of what is drawn, so a bar that is merely transparent would
    // still count as drawn.
    const auto isDrawn = [canvas = bar.Get<Canvas>().Get()] { return std::ranges::count(Drawable::All(), canvas) > 0; };
    EXPECT_FALSE(isDrawn());

    // Hidden for a while, it shows and fades as at first.
    Step(3);
    health.SetCurrentHealthPoints(20);
    EXPECT_TRUE(isDrawn());
    Step(2);
    EXPECT_NEAR(bar.FillBarPart->color.a, 0.5f, 0.02f);

    // The first wound would show the bar; death right after it hides the bar at once, without a
    // fade.
    health.SetCurrentHealthPoints(10);
    health.SetCurrentHealthPoints(0);
    EXPECT_FALSE(bar.IsHealthBarVisible());
}

TEST_F(DisplaysTest, ABossesBarStaysUprightAndGrowsFromItsOwnSize) {
    SceneObject& boss = Spawn([](SceneObject& root) {
        root.SetPose({{0, 0, 30}, Euler(0, 70, 0)});
        root.Add<NetworkView>();
        AddBossHealthBar(root, root.Add<HealthStateController>(), 40);
    });
    HealthStateController& health = *boss.Get<HealthStateController>();
    const auto& bar = *boss.GetInChildren<CanvasBasedHealthbarController>();
    health.SetHealth(200);
    health.SetCurrentHealthPoints(100);
    EXPECT_FALSE(bar.IsHealthBarVisible()) << "only a master, or its stream, knows the health";

    Network::SetOffline(true);
    // Switching the boss off and on enables its components again, now that the network is offline
    // and this side knows the health.
    boss.SetActive(false);
    boss.SetActive(true);
    health.SetCurrentHealthPoints(50);
    StepFrames();
    // 50 of 200 points. The bar is filled through fillAmount here, not by scaling the part as the
    // ordinary health bar does.
    EXPECT_EQ(bar.FillBarPart->fillAmount, 0.25f);
    // The boss is turned by 70 degrees, yet the bar faces along the world's Z axis, as the boss
    // stands straight ahead of the eye.
    EXPECT_THAT(bar.parentToRotate->Forward(), IsNear(Axis::Forward));
    // The growth is added to a scale of 1.
    EXPECT_NEAR(bar.parentObjtoScale->LocalScale().x, 1 + 50 * bar.healthBarScalingFactor / std::sqrt(3.0f), 0.001f);
}

TEST_F(DisplaysTest, ABarThatIsGivenItsValuesShowsAtFullHealthToo) {
    SceneObject& cart = Spawn([](SceneObject& root) {
        root.SetPosition({0, 0, 10});
        const Area canvas = AddCanvas(root, "Bar", {400, 56});
        auto& bar = root.Add<HealthBarGenericController>();
        bar.healthBaredObject = root;
        for (Ref<Image>* part : {&bar.BackgroundPart, &bar.FillBarPart, &bar.OutlinePart}) {
            *part = AddPlate(canvas);
        }
    });
    auto& bar = *cart.Get<HealthBarGenericController>();
    // The maximum comes first in the call and the present health second. No health hides the bar,
    // and full health shows it. The last pair, 20 of 80, leaves the fill at 0.25 for the check
    // after the loop.
    for (const auto& [health, isShown] : {std::pair{0.0f, false}, {80.0f, true}, {20.0f, true}}) {
        bar.ShowHealthBar(80, health);
        StepFrames();
        EXPECT_EQ(bar.IsHealthBarVisible(), isShown) << health;
    }
    EXPECT_EQ(bar.FillBarPart->Object().LocalScale().x, 0.25f);
    // The carrier stands 10 units from the eye, and the scale is that distance times the factor.
    EXPECT_NEAR(bar.BackgroundPart->Object().LocalScale().x, 10 * bar.healthBarScalingFactor, 0.001f);

    // Face on to the eye wherever it stands in the view, upright though its carrier rocks.
    SceneObject& eye = *Scenes::FindObject("Eye");
    cart.SetPose({{6, 3, 8}, Euler(8, 20, -12)});
    for (const Vector3& look : {Vector3{0, 0, 0}, Vector3{20, -40, 5}}) {
        eye.SetEulerAngles(look);
        bar.ShowHealthBar(80, 40);
        StepFrames();
        const SceneObject& face = bar.BackgroundPart->Object();
        // The expected direction runs from the eye to the bar, so turning the eye on the spot must
        // not change it. A level right-hand side shows that the carrier's roll of -12 degrees is
        // not passed on.
        EXPECT_THAT(face.Forward(), IsNear(Normalized(face.Position() - eye.Position()), 1e-3f)) << look.y;
        EXPECT_NEAR(face.Right().y, 0, 1e-3f) << look.y;
    }
}

TEST_F(DisplaysTest, TheGatesBarTurnsFromHealthyToBadAndThenEmpty) {
    Slider& slider = AddBar(AddCanvas(NewObject(), "Gate", {400, 60}), {});
    auto& tint = slider.Object().Add<SliderColorTransition>();
    tint.fill = slider.fill;
    // The colour runs from bad at 0 through middle at 0.5 to healthy at 1, so 0.25 lies halfway
    // between bad and middle. At 0.01 the fill is already clear, so that no sliver of it remains
    // visible.
    for (const auto& [value, color] : {std::pair{1.0f, tint.healthyColor},
                                       {0.5f, tint.middleColor},
                                       {0.25f, Lerp(tint.badColor, tint.middleColor, 0.5f)},
                                       {0.01f, Colors::Clear}}) {
        slider.SetValue(value);
        tint.ChangeColor();
        EXPECT_NEAR(slider.fill->color.g, color.g, 0.001f) << value;
        EXPECT_EQ(slider.fill->color.a, color.a) << value;
    }
}

TEST_F(DisplaysTest, AnIndicatorPointsAtAnArcherOutsideTheView) {
    SceneObject& head = NewObject("Head");
    SceneObject& archer = NewObject("Archer", {10, 5, 20});
    const Ref<EnemyIndicator> indicator = head.AddChild("Indicator").Add<EnemyIndicator>();
    indicator->rect = indicator->Object();
    indicator->canvasGroup = indicator->Object().Add<CanvasGroup>();
    indicator->ShowIndicator(archer, head);
    // The archer is about 27 degrees off the head's forward axis, which counts as in view, so the
    // indicator stays hidden.
    Step(0.3f);
    EXPECT_EQ(indicator->canvasGroup->alpha, 0);

    // With the head turned right, an archer on the Z axis is to the left.
    archer.SetPosition({0, 5, 20});
    head.SetEulerAngles({0, 90, 0});
    Step(0.2f);
    EXPECT_EQ(indicator->canvasGroup->alpha, 0.8f);
    // The unrotated indicator points down, so its rotation has to carry Down to Left. The archer's
    // height of 5 does not tilt it.
    EXPECT_THAT(indicator->rect->LocalRotation() * Axis::Down, IsNear(Axis::Left));

    indicator->Destroy();
    Step(0.2f);
    EXPECT_FALSE(indicator);
}

TEST_F(DisplaysTest, AnItemsIconGrowsWithDistanceAndPulsesWhileTheItemCanBeUsed) {
    struct Item : Component, IWithIcon {
        // The component's own switch doubles as the answer, so disabling the item below is enough
        // to withdraw the icon.
        bool ShouldDisplayIcon() const override { return IsEnabled(); }
    };
    SceneObject& icon = Spawn([](SceneObject& root) {
        root.SetPosition({0, 0, 10});
        root.Add<Image>();
        root.Add<InteractableItemIcon>().connectedObject = root.Add<Item>();
    });
    // Both samples are taken at the same distance of 10, so the difference between the two scales
    // comes from the pulse alone.
    Step(0.1f);
    EXPECT_NEAR(icon.LocalScale().x, 1.31f, 0.01f);
    Step(1.9f);
    EXPECT_NEAR(icon.LocalScale().x, 1.435f, 0.01f);

    icon.Get<Item>()->SetEnabled(false);
    StepFrames();
    // The image is switched off rather than the object, so the icon component can go on watching
    // its item.
    EXPECT_FALSE(icon.Get<Image>()->IsEnabled());
}

TEST_F(DisplaysTest, APointsTextIsOutlinedByItsCopiesAndRemovesItself) {
    const Ref<SceneObject> points = Spawn([](SceneObject& root) {
        root.SetPosition({0, 0, 10});
        root.Add<Text>().text = "+5";
        auto& text = root.Add<PointsFloatText>();
        text.outlineWidth = 0.1f;
        for (int count = 0; count < 8; ++count) {
            SceneObject& copy = *text.outlineCopies.emplace_back(root.AddChild("Copy"));
            copy.Add<Text>();
            // Without this each copy would try to outline itself as well.
            copy.Add<PointsFloatText>().makeOutline = false;
        }
    });
    const SceneObject& diagonal = *points->Children()[4];
    EXPECT_EQ(diagonal.Get<Text>()->text, "+5");
    // The outline's width of 0.1 is split over both axes on a diagonal: 0.1 / sqrt(2) is about
    // 0.0707. The extra 0.001 in depth puts the copy behind the main text.
    EXPECT_THAT(diagonal.Position(), IsNear({-0.0707f, -0.0707f, 10.001f}, 0.0005f));
    Step(1.25f);
    EXPECT_NEAR(diagonal.Get<Text>()->color.a, 0.5f, 0.05f);
    // The text is gone after 1.55 seconds in all. The copy is its child and goes with it, so the
    // copy must not be read after this step.
    Step(0.3f);
    EXPECT_FALSE(points);
}

TEST_F(DisplaysTest, ABreakCountsDownInWholeSecondsRoundedUp) {
    const SceneObject& host = Spawn([](SceneObject& root) {
        root.Add<NetworkView>();
        AddVotedPauseDisplay(AddCanvas(root, "Canvas", {600, 60}), root, root.Add<VotedPauseController>());
    });
    // Rounding up keeps 00:00 off the display while time remains: 119.2 becomes 120 and 0.4
    // becomes 1, but an exact 59.0 stays 59. The text changes within the setter's call, so no
    // frame is stepped.
    for (const auto& [left, shown] :
         {std::pair{119.2f, "02:00"}, {59.5f, "01:00"}, {59.0f, "00:59"}, {0.4f, "00:01"}}) {
        host.Get<VotedPauseController>()->SetFullPauseTimeInSecondsLeft(left);
        EXPECT_EQ(host.Get<VotedPauseVisualsController>()->timerText->text, shown);
    }
}

TEST_F(DisplaysTest, TheDeathIndicatorStaysInTheWorldUntilTheRespawn) {
    SceneObject& player = NewObject("Player");
    DeathIndicatorEffectController& effect = AddDeathIndicator(player);
    effect.SetReferences(5);
    effect.EnableDeathIndicatorEffect(NewObject("Arrow", {1, 2, 3}), {0, 0, 35}, {});
    // Moving the player shows that the effect does not follow: the arrow keeps the place it had
    // when the effect began.
    player.SetPosition({50, 0, 0});
    EXPECT_THAT(effect.arrow->Position(), IsNear({1, 2, 3}));
    EXPECT_FLOAT_EQ(effect.hitLightIndicator->Get<Light>()->intensity, 1.75f);

    // Just past the 5 seconds set above, the effect switches itself off and is back under the
    // player, ready for another death.
    Step(5.1f);
    EXPECT_FALSE(effect.Object().IsActive());
    EXPECT_TRUE(effect.Object().IsWithin(player));
}

} // namespace

} // namespace Halvesk
