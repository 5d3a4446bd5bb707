/*
 * Loads a small scene with a herald and an eye, and follows the herald from the first glance,
 * through its departure, to a reload of the scene that must not bring it back.
 */
#include "content/scenes/menu/Promotion.h"
#include "foundation/settings/SettingsUtility.h"
#include "support/SceneTest.h"
#include "ui/promotion/CrosspromotionController.h"

namespace Halvesk {

namespace {

using PromotionTest = SceneTest;

TEST_F(PromotionTest, TheHeraldGreetsAGlanceAndLeavesForGoodWhenDeclined) {
    Scenes::Register("Camp", [](Scene& scene) { AddPromotion(scene, scene.Add("Eye"), "https://example.invalid"); });
    Scenes::Load("Camp");
    StepFrames(2);
    const Ref<CrosspromotionController> herald = Scenes::Find<CrosspromotionController>();
    const Vector3 post = herald->Object().Position();
    SceneObject& eye = *Scenes::FindObject("Eye");
    // LookAt resets the aim each round, so the angles don't add up; the greeting starts somewhere
    // between 45 and 40 degrees.
    for (const auto& [degreesOff, isGreeted] : {std::pair{45.0f, false}, {40.0f, true}}) {
        eye.LookAt(post);
        eye.Rotate({0, degreesOff, 0});
        StepFrames();
        EXPECT_EQ(herald->IsActivated(), isGreeted) << degreesOff;
    }

    herald->Argue();
    // After 15 seconds the herald is still there but over 10 units away; by 24 it is destroyed and
    // the Ref tests false.
    Step(15);
    EXPECT_GT(Distance(herald->Object().Position(), post), 10);
    Step(9);
    EXPECT_FALSE(herald);

    Scenes::Load("Camp");
    StepFrames(3);
    EXPECT_FALSE(Scenes::Find<CrosspromotionController>());
}

} // namespace

} // namespace Halvesk
