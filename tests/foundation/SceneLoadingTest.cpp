/*
 * Runs the scene-loading code inside a simulated scene and checks, by stepping time and frames,
 * when fades end, which camera and overlays are active and which scenes get loaded. Handlers added
 * to the components' static events count or record what happens, and the tests read those records
 * after stepping. Platform, quality and registered scenes are static state too, so they are set
 * before the step that depends on them. The stage lists are checked directly on a map record,
 * without loading anything.
 */
#include "content/scenes/SceneServices.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "foundation/scenes/EnviroLoader.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "foundation/scenes/SceneLoaderProcessor.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Strings.h"
#include "platform/system/Time.h"
#include "platform/widgets/Image.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using SceneLoadingTest = SceneTest;

TEST_F(SceneLoadingTest, AFadeThatIsAskedForBeforeTheControllerStartsTakesHalfASecond) {
    int fadeOuts = 0;
    int fadeIns = 0;
    auto& fade = NewObject().Add<FadeCameraController>();
    FadeCameraController::OnFadedOut.Add(&fade, [&] { ++fadeOuts; });
    FadeCameraController::OnFadedIn.Add(&fade, [&] { ++fadeIns; });

    fade.FadeOutSmooth();
    // The two steps bracket the duration: 0.45 s is short of the half second, and 0.55 s in all is
    // past it. Neither check depends on the exact frame in which the fade ends.
    Step(0.45f);
    EXPECT_FALSE(fade.IsFadedOut);
    Step(0.1f);
    EXPECT_TRUE(fade.IsFadedOut);

    // One of the two events counted below comes from the timed fade above, so this repeated
    // request has to raise exactly one more. Code that waits for the event would otherwise hang on
    // a view that is black already.
    fade.FadeOutSmooth();
    StepFrames();
    EXPECT_EQ(fadeOuts, 2) << "a view that is black already finishes at once";
    fade.FadeInInstant();
    StepFrames();
    EXPECT_EQ(fadeIns, 1);
}

TEST_F(SceneLoadingTest, TheLoadingScreenFadesInDuringAPauseAndThenTakesOverTheView) {
    GameInfoCore::CurrentPlatform = TargetPlatform::Oculus;
    const Camera& eyes = NewObject("Eyes").Add<Camera>();
    auto& screen = *Spawn(AddLoadingScreen).Get<LoadingScreenController>();
    int fades = 0;
    LoadingScreenController::OnFadingOutFinished.Add(&screen, [&] { ++fades; });

    // A fade driven by scaled time would stand still at a scale of zero. Alpha near 0.5 after 22
    // frames, and a single finish by frame 62, show that it runs on unscaled time.
    Time::SetScale(0);
    screen.ShowFadingOutLoadingScreenOverlay();
    StepFrames(22);
    EXPECT_NEAR(screen.overlayImage->color.a, 0.5f, 0.05f);
    StepFrames(40);
    EXPECT_EQ(fades, 1);

    // The takeover deactivates the object holding the other camera, and Camera::Main must then
    // give the loading screen's own. Of the two overlays, just the waiting one may be active.
    screen.ShowWaitingForMaster();
    EXPECT_FALSE(eyes.Object().IsActive());
    EXPECT_EQ(Camera::Main(), screen.loadingScreenCamera);
    EXPECT_TRUE(screen.oculusWaitingForMasterOverlay->IsActive());
    EXPECT_FALSE(screen.oculusScreenOverlay->IsActive());
}

TEST_F(SceneLoadingTest, TheEnvironmentOfTheRunningTierIsAnnouncedOnceItIsAllThere) {
    using enum MapNames;
    const Maps maps{{{.MapName = Town,
                      .isSpilttedIntoDifferentScenes = true,
                      .enviroMobile = {TownEnvironmentMobile},
                      .enviroMobileQ2 = {TownEnvironmentMobile, DarkVillage_Mobile},
                      .enviroPC = {TownEnvironmentPC}}}};
    // The builder runs again on each load of Town and hands out a pointer to the local table, so
    // the table has to outlive all the loads below.
    Scenes::Register("Town", [&](Scene& scene) { scene.Add("Loader").Add<EnviroLoader>().maps = &maps; });
    for (const MapNames name : {TownEnvironmentMobile, DarkVillage_Mobile, TownEnvironmentPC}) {
        Scenes::Register(ToText(name), [](Scene&) {});
    }
    std::string announced;
    EnviroLoader::OnEnviroLoad.Add([&] {
        // Leaves out the first and the last loaded scene and joins the names between them: of four
        // loaded scenes, those at indices 1 and 2 are taken. At least two must be loaded, because
        // the size is unsigned and the subtraction would wrap.
        for (const auto& scene : Scenes::Loaded().subspan(1, Scenes::Loaded().size() - 2)) {
            announced += scene->Name() + ";";
        }
    });
    const auto environmentOf = [&](Quality quality, HeadsetQualityType headset) {
        GameInfoCore::GameQuality = quality;
        GameInfoCore::HeadsetQualityType = headset;
        Scenes::Load("Town");
        StepFrames(5);
        // Emptying the record while returning it keeps one tier's names out of the next result. An
        // event that did not come within the five frames would show up as an empty string.
        return std::exchange(announced, {});
    };

    // Neighbouring cases differ in one setting each: first the game quality changes, then the
    // headset. The second scene of the last case is therefore due to the headset alone.
    EXPECT_EQ(environmentOf(Quality::PC, HeadsetQualityType::LowQuality), "TownEnvironmentPC;");
    EXPECT_EQ(environmentOf(Quality::Mobile, HeadsetQualityType::LowQuality), "TownEnvironmentMobile;");
    EXPECT_EQ(environmentOf(Quality::Mobile, HeadsetQualityType::HighQuality),
              "TownEnvironmentMobile;DarkVillage_Mobile;");
}

TEST_F(SceneLoadingTest, StagesTakePrecedenceAndShareScenes) {
    using enum MapNames;
    const Map map{.isSpilttedIntoDifferentScenes = true,
                  .enviroPC = {DwarfMine_PC},
                  .IsUsingStagesScenes = true,
                  .StagesSceneNamesPC = {{{DwarfMine_Terrain1_PC, DwarfMine_Stage1_PC}},
                                         {{DwarfMine_Stage2_PC, DwarfMine_Terrain1_PC}}}};
    EXPECT_THAT(map.GetInitialSceneNamesToLoad(), testing::ElementsAre(DwarfMine_Terrain1_PC, DwarfMine_Stage1_PC));
    // The first stage gives Terrain1 and Stage1; the second adds Stage2, and its Terrain1 is
    // dropped as a duplicate. Names keep the order of their first appearance, and DwarfMine_PC
    // from the plain list is absent because stages are in use.
    EXPECT_THAT(map.GetAdditionalSceneNamesForBuild(TargetPlatform::SteamVR),
                testing::ElementsAre(DwarfMine_Terrain1_PC, DwarfMine_Stage1_PC, DwarfMine_Stage2_PC));
    EXPECT_EQ(static_cast<int>(ParseEnum<MapNames>("DwarfMineDeathMatchEnvironment_Quest1").value()), 203);
}

TEST_F(SceneLoadingTest, ADelayedLoadIsNotReplacedByASecond) {
    Scenes::Register("First", [](Scene&) {});
    auto& processor = NewObject().Add<SceneLoaderProcessor>();
    processor.StartLoadingSceneOverTime(1, "First");
    // Asks for no delay, so if it displaced the waiting load, "First" would not be active after
    // 1.1 s in all.
    processor.StartLoadingSceneOverTime(0, "Second");
    Step(0.9f);
    EXPECT_NE(Scenes::Active().Name(), "First");
    Step(0.2f);
    EXPECT_EQ(Scenes::Active().Name(), "First");
}

} // namespace

} // namespace Halvesk
