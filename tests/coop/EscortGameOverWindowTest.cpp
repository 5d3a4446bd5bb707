/*
 * Plays a single-player escort to its last stage through the tester's menu, ends it by delivery or
 * by the cart's loss, and checks where the game-over window opens. SetUp brings each case to the
 * same point, with the player on a platform of the last stage; the test body then picks the ending
 * from its parameter. The window is measured against the main camera.
 */
#include "archery/hits/HealthStateController.h"
#include "coop/escort/CartController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/windows/GameOverMenuSingleplayer.h"
#include "platform/math/Quaternion.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerController.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"

namespace Halvesk {
namespace {

struct Ending {
    const char* map;
    bool delivered;
};

/// A single-player escort of a development build, which the testers' window has taken to its last stage.
class EscortGameOverWindow : public GameTest, public testing::WithParamInterface<Ending> {
protected:
    void SetUp() override {
        Launch({"--build", "development"});
        StartMatch(GetParam().map);
        Press("menu");
        Click("Tester");
        Click("TesterMuchosHealth");
        Click("TesterSkipWave");
        // Stages are numbered from 1 on the buttons and from 0 in the code, so this is the index 3
        // that IsOnALastPlatform waits for.
        Click("4");
        Click("WaveChooserSkip");
        Click("TesterBack");
        Click("Continue");
        ASSERT_TRUE(StepUntil(IsOnALastPlatform, 120));
    }

    static bool IsOnALastPlatform() {
        const Ref<PayloadStageController> stages = PayloadStageController::Instance();
        if (stages->CurrentStageIndex() != 3) {
            return false;
        }
        const auto& platforms = stages->PayloadStages().back().teleports;
        // The stage index alone isn't enough: the player must also stand on one of that stage's
        // platforms, or the view would be measured from an earlier place.
        return std::ranges::find(platforms, LocalPlayer().ActualTeleportPlatform()) != platforms.end();
    }

    static bool IsOver() { return WaveMatchController::Instance()->State() == GameStateWave::Over; }

    /// Degrees between the middle of the view and the window's middle.
    static float OffCentre(const SceneObject& window) {
        const SceneObject& eyes = Camera::Main()->Object();
        return Angle(eyes.Forward(), window.Position() - eyes.Position());
    }
};

TEST_P(EscortGameOverWindow, OpensInTheMiddleOfThePlayersViewOnTheLastStage) {
    if (GetParam().delivered) {
        Do("autoplay on");
        ASSERT_TRUE(StepUntil(IsOver, 600));
    } else {
        HealthStateController& cart = *CartController::Instance()->CartHealthState();
        // Emptying the cart's health ends the match at once, without a drive, so 10 seconds are
        // enough here against 600 for the delivery.
        cart.SetCurrentHealthPoints(0);
        ASSERT_TRUE(StepUntil(IsOver, 10));
    }
    Step(1);
    // The search includes inactive objects; whether the window itself is showing is asserted next.
    const SceneObject& window = *Scenes::Find<GameOverMenuSingleplayer>(Inactive::Include)->gameOverWindow;
    ASSERT_TRUE(window.IsActive());
    EXPECT_EQ(PayloadStageController::Instance()->PayloadStages().back().Gate()->IsOpen(), GetParam().delivered);
    EXPECT_TRUE(Shows(GameOverMenuSingleplayer::ResultText()));
    EXPECT_LT(OffCentre(window), 5);
    EXPECT_NEAR(Distance(window.Position(), Camera::Main()->Object().Position()), 5.4f, 0.5f);
    // Both face the same way when the window is turned to the player. 0.95 allows about 18 degrees
    // between them.
    EXPECT_GT(Dot(window.Forward(), Camera::Main()->Object().Forward()), 0.95f) << "turned to the player";
}

INSTANTIATE_TEST_SUITE_P(Maps, EscortGameOverWindow,
                         testing::Values(Ending{"EscortThePayload_HV_LS", true},
                                         Ending{"EscortThePayload_HV_LS", false}, Ending{"DwarfMine", true},
                                         Ending{"DwarfMine", false}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             // Each map occurs twice, so the ending is added to keep the names
                             // apart, as in "DwarfMineLost".
                             return std::string(info.param.map) + (info.param.delivered ? "Delivered" : "Lost");
                         });

} // namespace
} // namespace Halvesk
