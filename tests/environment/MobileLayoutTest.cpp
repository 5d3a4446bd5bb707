/*
 * Runs the same small scene at the PC and the Mobile quality and checks which objects end up
 * active and whether the sky follows a teleport.
 */
#include "environment/rendering/MobileLayout.h"
#include "foundation/game/GameInfoCore.h"
#include "player/teleport/TeleportController.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class MobileLayoutTest : public SceneTest, public testing::WithParamInterface<Quality> {
protected:
    // The quality is a static shared with other tests, so it is set before the scene is spawned
    // and put back to PC afterwards.
    MobileLayoutTest() { GameInfoCore::GameQuality = GetParam(); }
    ~MobileLayoutTest() override { GameInfoCore::GameQuality = Quality::PC; }
};

TEST_P(MobileLayoutTest, OnlyTheMobileTierHasTheSkyDomeThatFollowsTheTeleportsAndDropsDecorations) {
    const bool isMobile = GetParam() == Quality::Mobile;
    Ref<SceneObject> sky;
    Ref<SceneObject> smoke;
    Ref<SceneObject> standIn;
    Spawn([&](SceneObject& root) {
        sky = root.AddChild("Sky");
        sky->SetActive(false);
        root.Add<MobileSkyboxController>().skybox = sky;
        smoke = root.AddChild("Smoke");
        standIn = root.AddChild("StandIn");
        standIn->SetActive(false);
        auto& layout = root.Add<OculusQuestLayoutSwitcher>();
        layout.objectsToDisable = {smoke};
        layout.objectsToEnable = {standIn};
    });
    StepFrames();
    EXPECT_EQ(sky->IsActiveSelf(), isMobile);
    EXPECT_EQ(smoke->IsActiveSelf(), !isMobile);
    EXPECT_EQ(standIn->IsActiveSelf(), isMobile);

    TeleportController::localPlayerTeleported(Vector3{30, 4, -12});
    // On PC the sky must remain at the origin although the teleport was announced.
    EXPECT_THAT(sky->Position(), IsNear(isMobile ? Vector3{30, 4, -12} : Vector3{}));
}

INSTANTIATE_TEST_SUITE_P(Tiers, MobileLayoutTest, testing::Values(Quality::PC, Quality::Mobile),
                         [](const auto& tier) { return tier.param == Quality::PC ? "PC" : "Mobile"; });

} // namespace
} // namespace Halvesk
