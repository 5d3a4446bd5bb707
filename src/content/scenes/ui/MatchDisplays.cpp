/*
 * Builds what a player reads during a match: floating texts, marks for enemies, the gate's health,
 * the wave or stage and points, and the scoreboard. AddGateDisplay returns its widgets, and
 * AddGatePlaque needs them to show the same health on the platform's railing.
 * AddScoreboardsUpdater collects the scoreboards already in the scene, so it has to come after
 * them. Offline the boards show points, while online the shared scoreboard is switched on instead.
 */
#include "content/scenes/ui/MatchDisplays.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/SpritePainter.h"
#include "content/sounds/ui/MenuSounds.h"
#include "content/templates/ui/WorldTexts.h"
#include "content/windows/Scoreboards.h"
#include "content/windows/WindowKit.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/widgets/Canvas.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/floating/FloatingTextPool.h"
#include "ui/health/GateBlowJolt.h"
#include "ui/health/HealthBarRepeater.h"
#include "ui/health/SliderColorTransition.h"
#include "ui/indicators/EnemyIndicatorsController.h"
#include "ui/indicators/PlayerTargetAlertController.h"
#include "ui/indicators/TargetAlertMark.h"
#include "ui/match/WavesUI.h"
#include "ui/scoreboards/OnlineScoreboardsUpdater.h"
#include "ui/scoreboards/WaveScoreboard.h"

namespace Halvesk {

namespace {

// The larger dark shape is painted first and shows as an outline around the bright one. The
// arrow's tip points down, which suits its place below the middle of the view.
Sprite IndicatorSprite() {
    static const Sprite sprite = PaintSprite([](SpritePainter& arrow) {
        arrow.Polygon({{0, -0.9f}, {-0.95f, 0.6f}, {0, 0.2f}, {0.95f, 0.6f}}, Color::Hex(0x3A0A06));
        arrow.Polygon({{0, -0.7f}, {-0.68f, 0.37f}, {0, 0.08f}, {0.68f, 0.37f}}, Color::Hex(0xFF4A30));
    });
    return sprite;
}

Template EnemyIndicatorTemplate() {
    static const Template indicator("Enemy indicator", [](SceneObject& root) {
        auto& controller = root.Add<EnemyIndicator>();
        controller.rect = root;
        controller.canvasGroup = root.Add<CanvasGroup>();
        // A new indicator starts out invisible, and whoever drives it has to raise the alpha.
        controller.canvasGroup->alpha = 0;
        // The arrow hangs 250 units below the root's centre. When the root turns, the arrow swings
        // round the view on that circle with its tip still pointing outwards.
        AddIcon(Area(root, Vector2{70}).Shifted({0, -250}), IndicatorSprite(), Colors::White);
    });
    return indicator;
}

/// A red glint that throbs on the bow of an archer who aims at this player, which nothing else in a match shows in that
/// colour: a metre and a half wide nearby, and as large in the view from across the map.
Template AimMarkTemplate() {
    static const Template mark("Aim mark", [](SceneObject& root) {
        root.Add<TargetAlertMark>();
        constexpr Color alarm = Color::Hex(0xFF3A22);
        // A four-pointed star that covers what lies behind it, about a metre and a half wide, with a hot core.
        ParticleSettings glint{.rate = 6,
                               .maxParticles = 8,
                               .speed = 0,
                               .isLocal = true,
                               .lifetime = 0.45f,
                               .size = {1.3f, 1.6f},
                               .sizeOverLife = {{0, 0.5f}, {0.35f, 1}, {1, 0.7f}},
                               .color = alarm,
                               .colorOverLife = {{0, Colors::White}, {0.7f, Colors::White}, {1, Colors::Clear}},
                               .look = ParticleLook::Star,
                               .glow = 0.2f,
                               .spin = {-40, 40}};
        // Six stars a second that live 0.45 seconds each make two or three at a time (6 × 0.45 =
        // 2.7), so they overlap as they swell and fade. That stays well below the limit of 8.
        AddParticles(root, "Glint", glint);
        // Its body, which holds its colour where the star's rays are thinner than a pixel.
        ParticleSettings body = glint;
        body.size = {0.7f, 0.8f};
        body.look = ParticleLook::Soft;
        body.glow = 0;
        AddParticles(root, "Body", body);
        // Body and core are both copies of the glint, so a change to its rate, lifetime or fade
        // reaches all three layers and they keep the same rhythm. The core keeps the glint's glow
        // and is drawn above the others.
        ParticleSettings core = glint;
        core.size = {0.4f, 0.5f};
        core.color = Color::Hex(0xFFE2B0);
        core.look = ParticleLook::Soft;
        core.drawOrder = 1;
        AddParticles(root, "Core", core);
        AddParticles(root, "Glow", Particles::Halo(alarm, 2.4f));
    });
    return mark;
}

/// A caption over a large number, which is returned.
Text& AddCounter(Area area, const Caption& caption, const char* startValue) {
    AddPlate(area);
    // Cutting the caption's strip makes `area` smaller, so the number below fills what remains.
    // The plate is laid first, over the full area.
    AddLabel(area.CutTop(74, 0), caption, {.size = 54, .color = Kit::RedInk, .typeface = Typeface::Title});
    return AddLabel(area.Inset(12, 0), startValue, {.size = 110, .typeface = Typeface::Bold});
}

/// The town's name for its health, and a bar with the percentage on it.
std::pair<Slider&, Text&> AddGateHealth(Area area) {
    const Area name = area.CutLeft(300).Group("Name");
    name.Object().Add<VillageHealthLocalizer>();
    // The text is given as a function that reads the current map, so MapInfo must be set by the
    // time the label evaluates it.
    AddLabel(name, [] { return GameInfoCore::MapInfo->MapRealtedTranslations.GetMapHealthTranslation(); },
             {.size = 60, .color = Kit::RedInk, .typeface = Typeface::Title})
        .wraps = false;
    const Area barArea = area.Inset(0, 18);
    Slider& bar = AddBar(barArea, {});
    bar.SetValue(1);
    auto& tint = bar.Object().Add<SliderColorTransition>();
    tint.fill = bar.fill;
    // The first colour is applied by hand, once the bar has its full value and the tint knows
    // which fill to paint.
    tint.ChangeColor();
    return {bar, AddLabel(barArea, "100%",
                          {.size = 92, .color = Kit::Cream, .typeface = Typeface::Bold, .isOutlined = true})};
}

} // namespace

// The parts are chained: the factory is given the text's template, and the pool is given the
// factory. The controller shares its object with the network view.
void AddFloatingTexts(Scene& scene) {
    SceneObject& object = scene.Add("Floating texts");
    object.Add<NetworkView>();
    object.Add<FloatingTextController>();
    auto& factory = object.Add<FloatingTextFactory>();
    factory.floatingTextPrefab = FloatingTextTemplate();
    object.Add<FloatingTextPool>().floatingTextFactory = factory;
}

// The display is a child of the eye, so it moves with the player's view. It lies 3 units ahead and
// is drawn on top, so that nothing nearer hides the arrows.
void AddEnemyIndicators(SceneObject& eye) {
    SceneObject& display = AddCanvas(eye, "Enemy indicators", {}).Object();
    display.SetLocalPosition({0, 0, 3});
    display.Get<Canvas>()->isOnTop = true;

    auto& indicators = display.Add<EnemyIndicatorsController>();
    indicators.enemyIndicatorPrefab = EnemyIndicatorTemplate();
    indicators.holder = display;
    indicators.player = eye;

    auto& speaker = display.Add<AudioSource>(AudioClipRef{}, 0.35f);
    // A blend of 0 plays the alert without a position, equally loud wherever the archer stands.
    speaker.spatialBlend = 0;
    auto& alert = display.Add<PlayerTargetAlertController>();
    alert.enemyAlertSound = {speaker, ArcherAlertSounds()};
    alert.aimMark = AimMarkTemplate();
}

GateDisplay AddGateDisplay(Scene& scene, const Pose& pose) {
    SceneObject& place = scene.Add("Gate display", pose);
    place.SetLocalScale(2.2f);
    place.Add<NetworkView>();
    place.Add<GateBlowJolt>();
    // Online, the board is only 250 high instead of 480. The counters are still built but switched
    // off, so WavesUI and the returned GateDisplay have their texts in both cases.
    const bool showsCounters = Network::IsOffline();
    Area board = AddBoard(place, "Board", {1000, showsCounters ? 480.0f : 250.0f});

    const auto [bar, percentage] = AddGateHealth(board.CutTop(178));

    const Area counters = board.Group("Counters");
    counters.Object().SetActive(showsCounters);
    // The points get three fifths of the width, as their number grows longer than the wave's.
    const std::vector<Area> columns = counters.WeightedColumns({2, 3});
    auto& waves = place.Add<WavesUI>();
    waves.distanceFromCamera = 3;
    waves.scaleModifier = 3;
    waves.waveNumberText = AddCounter(columns[0], &CoreTexts::lbWave, "-");
    return {bar, percentage, waves, AddCounter(columns[1], &CoreTexts::lbPoints, "0")};
}

StageCounters AddStageCounters(Scene& scene, const Pose& pose) {
    SceneObject& place = scene.Add("Stage counters", pose);
    place.SetLocalScale(1.8f);
    place.Add<NetworkView>();
    const bool showsPoints = Network::IsOffline();
    Area board = AddBoard(place, "Board", {showsPoints ? 840.0f : 420.0f, 250});
    auto& waves = place.Add<WavesUI>();
    waves.distanceFromCamera = 3;
    waves.scaleModifier = 3;
    const std::vector<Area> columns = board.Columns(showsPoints ? 2 : 1);
    waves.waveNumberText = AddCounter(columns[0], &CoreTexts::lbStage, "-");
    // Online there is a single column, so the points go into a group that covers the same board
    // and is switched off at once. The caller still receives a text it can write to.
    const Area points = showsPoints ? columns[1] : board.Group("Points");
    points.Object().SetActive(showsPoints);
    return {waves, AddCounter(points, &CoreTexts::lbPoints, "0")};
}

void AddGatePlaque(Scene& scene, const PlatformLayout& platform, const GateDisplay& original) {
    // It stands on a post of the railing, beside the bow arm, low and far enough to the side to leave the road below
    // in sight, and within the view of a player who looks ahead.
    constexpr float PostAngle = -38;
    constexpr float LookDown = 27;
    constexpr float EyeHeight = 3.4f;
    static const SharedMesh post = BuildMesh([](const MeshBuilder& wood) {
        // The post reaches one unit down from the plaque's centre and stands 0.12 farther out,
        // behind the board. It belongs to the plaque and not to the face, so it stays upright when
        // the face tilts.
        wood.Rod({0, -1, 0.12f}, {0, 0, 0.12f}, 0.05f, Palette::DarkWood, 4);
    });
    const Quaternion outwards = Euler(0, PostAngle, 0);
    // An eye 3.4 above the middle of the floor looks down 27 degrees to this point on the rim.
    // With a radius of 4 the height is 3.4 - 4 × 0.51, about 1.36. The turn by PostAngle then
    // carries the point round to its post.
    const Vector3 center{0, EyeHeight - platform.radius * std::tan(Radians(LookDown)), platform.radius};
    SceneObject& plaque = scene.Add("Gate plaque", platform.floor * Pose{outwards * center, outwards});
    AddModel(plaque, "Post", post);

    // The face leans back by half the viewing angle, 13.5 degrees, a compromise between upright
    // and square to the eye.
    SceneObject& face = plaque.AddChild("Face", {}, Euler(LookDown / 2, 0, 0));
    // The distance from the eye grows in proportion to the radius, so scaling by the radius keeps
    // the board equally large in the view on any platform.
    face.SetLocalScale(platform.radius * 0.075f);
    face.Add<GateBlowJolt>();
    const auto [bar, percentage] = AddGateHealth(AddBoard(face, "Board", {860, 250}));
    auto& repeater = plaque.Add<HealthBarRepeater>();
    // The plaque has no health of its own: the repeater takes the gate display's slider and text
    // as its source, so that display must be built first.
    repeater.original = {original.healthSlider, original.healthText};
    repeater.copy = {bar, percentage};
}

void AddWorldScoreboard(Scene& scene, const Pose& pose) {
    SceneObject& place = scene.Add("Scoreboard", pose);
    // Offline the board exists but is switched off. AddScoreboardsUpdater still finds it, because
    // it searches inactive objects too.
    place.SetActive(!Network::IsOffline());
    place.SetLocalScale(2);
    place.Add<WaveScoreboard>().scoreboardEntries = AddScoreRows(AddBoard(place, "Board", {840, 410}));
}

Scoreboard& AddScoreboardsUpdater(Scene& scene) {
    // Search before adding the updater: it is a Scoreboard itself, and would otherwise end up in
    // its own list.
    const std::vector<Ref<Scoreboard>> boards = scene.FindAll<Scoreboard>(Inactive::Include);
    auto& updater = scene.Add("Scoreboards updater").Add<OnlineScoreboardsUpdater>();
    updater.scoreboardsToUpdate = boards;
    return updater;
}

} // namespace Halvesk
