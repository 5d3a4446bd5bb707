/*
 * Builds a small test map and fills it with tools for trying out enemies, effects and props. The
 * map is put together once, on first use, and kept for the rest of the run; the scene is then made
 * as a wave match over that map's layout, with two functions of the range's own handed in, one for
 * spawners and one for tools. The second function sets its tools out in the frames of the layout's
 * platforms, so most of them move and turn with a platform when it is moved. Each tool comes from
 * a helper that returns one object holding what has to be switched off with it, and the clean-up
 * component gets the list of those objects.
 */
#include "content/scenes/maps/DevelopmentRange.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/models/world/Fortifications.h"
#include "content/models/world/Plants.h"
#include "content/models/world/Props.h"
#include "content/scenes/WaveMatchScene.h"
#include "content/scenes/world/WorldBuilder.h"
#include "content/sounds/archery/SpellSounds.h"
#include "content/templates/archery/ElementParticles.h"
#include "content/templates/enemies/EnemyTemplates.h"
#include "content/windows/WindowKit.h"
#include "devtools/debug/DebugShapeDrawer.h"
#include "devtools/debug/DisableObjOnButton.h"
#include "devtools/debug/DropdownDebug.h"
#include "devtools/range/DevelopmentSpawners.h"
#include "devtools/range/PickedEnemyStatue.h"
#include "enemies/identity/EnemiesData.h"
#include "foundation/objects/Destroyer.h"
#include "foundation/startup/MainNonBuildGameObjectDisabler.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/NetworkView.h"
#include "platform/physics/RigidBody.h"
#include "platform/widgets/Dropdown.h"
#include "ui/buttons/ButtonListeners.h"

namespace Halvesk {
namespace {

// Used twice: the map builder raises the gate and walls in it, and the lamp posts among the props
// take it directly, so a change of colour here reaches both.
constexpr BuildingStyle RangeStyle{.stone = Color::Hex(0xC9BFA8),
                                   .dressedStone = Color::Hex(0xDDD4BE),
                                   .plaster = Color::Hex(0xEFE6D0),
                                   .timber = Color::Hex(0x6E4A2E),
                                   .planks = Color::Hex(0xB88B56),
                                   .roof = Palette::RoofTile,
                                   .banner = Color::Hex(0x2F5E8C),
                                   .leaves = Palette::Leaf};

// The shadowed circle is placed to hold the whole play area. The roads' far ends at (±44, 104) lie
// about 82 from its centre at (0, 35), inside the radius of 90; the trees strewn farther out than
// that get along without.
constexpr AtmosphereSettings ClearNoon{.toSun = {-0.35f, 0.8f, 0.45f},
                                       .sunColor = Color::Hex(0xFFF4E0),
                                       .sunIntensity = 1.05f,
                                       .skyLight = Color::Hex(0xA9B8CC),
                                       .groundLight = Color::Hex(0x9CA077),
                                       .zenithColor = Color::Hex(0x4F8FD0),
                                       .horizonColor = Color::Hex(0xD6E4EE),
                                       .cloudColor = Colors::White,
                                       .cloudCover = 0.25f,
                                       .fogStart = 80,
                                       .fogDensity = 0.0012f,
                                       .shadowCenter = {0, 5, 35},
                                       .shadowRadius = 90};

// As (x, z). The scattering is all centred here, so moving this point shifts trees, rocks and
// flowers together, but not the gate, platforms or roads, which have coordinates of their own.
constexpr Vector2 Middle{0, 40};

// The platforms, as the layout numbers them.
constexpr std::size_t StartPlatform = 0;
// These indices go straight into layout.platforms in AddRangeTools, so the map has to go on adding
// at least three platforms.
constexpr std::size_t KillerPlatform = 1;
constexpr std::size_t EffectsPlatform = 2;

// The two outer roads mirror each other in x and end at the same point, where the third begins, so
// the three join without a gap. The third runs through the gate at the origin and ends behind it,
// at z = -14.
Landscape Meadow() {
    const Vector3 meeting{0, 0, 42};
    return {.center = Middle,
            .hills = {{{-62, 58}, 28, 11, 0.3f},
                      {{62, 62}, 28, 12, 0.3f},
                      {{0, 128}, 36, 18, 0.5f},
                      {{-80, -10}, 40, 9},
                      {{80, -10}, 40, 9}},
            .mountains = {.start = 170, .height = 130},
            .roads = {{{-44, 0, 104}, {-34, 0, 84}, {-16, 0, 58}, meeting},
                      {{44, 0, 104}, {34, 0, 84}, {16, 0, 58}, meeting},
                      {meeting, {0, 0, 26}, {0, 0, 12}, {0, 0, 0}, {0, 0, -14}}},
            .colors = {.grass = Color::Hex(0x8DB24E),
                       .otherGrass = Color::Hex(0x6E9E45),
                       .road = Color::Hex(0xCDB488),
                       .rock = Palette::Stone},
            .seed = 11};
}

} // namespace

// The lambda runs on the first call only, and C++ makes other threads wait for a static local that
// is still being built. The reference stays valid until the program ends, so callers may keep it
// or parts of it.
const World& DevelopmentRangeWorld() {
    static const World world = [] {
        WorldBuilder map(Meadow(), RangeStyle);
        map.AddGate({0, 0});
        // The walls start where the gatehouse ends, at its half span on either side, and fall back
        // to z = -10. Taking the span from Gatehouse keeps them joined to it if its width changes.
        map.AddWall({{-34, -10}, {-Gatehouse::HalfSpan, 0}}, 7);
        map.AddWall({{Gatehouse::HalfSpan, 0}, {34, -10}}, 7);
        map.AddPlatform({0, 6, 14}, 0, Support::Timber, 3.4f);
        map.AddPlatform({-17, 7, 30}, 20, Support::Stone);
        map.AddPlatform({17, 7, 30}, -20, Support::Stone);
        map.AddScoreboard({-12, 6.5f, 11});

        // A ring, so that the play area stays clear: the gate is 40 from the middle, well within
        // the inner radius of 55. The roads' outer ends are about 78 away and so pass among these
        // trees.
        map.Strew({.center = Middle, .radius = 110, .innerRadius = 55, .count = 160, .room = 4, .scale = {0.9f, 1.4f}},
                  [](const Site& site, RandomSource& random) {
                      BuildBroadleaf(site, Lerp(Palette::Leaf, Palette::Grass, random.Range(0.0f, 0.6f)), random);
                  });
        // Begins at 110, where the nearer trees stop, so the two rings meet without overlapping.
        // These trees are the simpler distant kind, which lets there be 500 of them.
        map.Strew({.center = Middle, .radius = 240, .innerRadius = 110, .count = 500, .scale = {1, 1.6f}},
                  [](const Site& site, RandomSource& random) {
                      BuildDistantTree(site, random.Chance(0.4f) ? Palette::Pine : Palette::Leaf, random.Chance(0.4f),
                                       random);
                  });
        map.Strew({.center = Middle, .radius = 70, .count = 80, .room = 1.5f, .scale = {0.5f, 1.1f}},
                  [](const Site& site, RandomSource& random) { BuildRocks(site, Palette::Stone, random); });
        // The flowers fill the disc that the trees leave open: this 55 and the inner radius of the
        // first ring belong together.
        map.StrewMeadow(Middle, 55, std::array{Palette::Snow, Palette::Gold, Color::Hex(0xA98BEA)});
        return map.Finish(ClearNoon);
    }();
    return world;
}

namespace {

/// Looping, so that each can be looked at for as long as one likes.
Template PreviewEffect(std::string name, ParticleSettings settings) {
    // The settings are captured by value, and mutable lets the lambda change its own copy. It
    // writes the same two values on each run, so building the template again gives the same
    // effect.
    return {std::move(name), [settings](SceneObject& root) mutable {
                settings.isLooping = true;
                settings.playsWhenEnabled = true;
                AddParticles(root, "Effect", settings);
            }};
}

std::vector<Template> PreviewedEffects() {
    // The order here is the order of the previewer and of the list of names beside it, which refer
    // to an effect by its index. An effect added here turns up in both. Keep the "Preview" ending
    // on the name: the list cuts it off, so "FirePreview" is shown as "Fire".
    static const std::vector<Template> effects{
        PreviewEffect("FirePreview", Particles::Fire(1.5f)),
        PreviewEffect("SmokePreview", Particles::Smoke(1.5f)),
        PreviewEffect("FrostPreview", ElementAura(AbilityParticleType::Ice, 1.5f)),
        PreviewEffect("ShadowPreview", ElementAura(AbilityParticleType::dark, 1.5f)),
        PreviewEffect("FlamesPreview", ElementAura(AbilityParticleType::Fire, 1.5f)),
        PreviewEffect("SparksPreview", Particles::Sparks(Palette::Gold, 1.5f)),
        PreviewEffect("FireballPreview", Particles::Fireball(1.5f)),
        PreviewEffect("HaloPreview", Particles::Halo(Palette::Ice, 1.5f)),
    };
    return effects;
}

/// A ball that drops from the spawner, rolls a while and goes.
Template PracticeBallTemplate() {
    static const Template ball("PracticeBall", [](SceneObject& root) {
        // One radius for the sphere, the band around it and the collider, so that the ball rolls
        // on the surface one sees.
        constexpr float radius = 0.3f;
        // Static inside the builder, so the mesh is made for the first ball and shared by those
        // that follow, however many the spawner drops.
        static const SharedMesh mesh = BuildMesh([](const MeshBuilder& builder) {
            builder.Sphere({}, radius, Paint(Palette::Red).Shiny(), 10);
            builder.Torus({}, radius, 0.04f, Palette::Snow, 12);
        });
        AddModel(root, "Ball", mesh);
        root.Add<Collider>(SphereShape{radius});
        root.Add<RigidBody>().bounciness = 0.4f;
        root.Add<Destroyer>().delay = 12;
    });
    return ball;
}

/// The button that the pick panel copies for each kind.
Template EnemyPickButtonTemplate() {
    static const Template button("EnemyPickButton", [](SceneObject& root) {
        // The picker's layout counts on this size: its steps of 316 and 80 leave 16 between
        // buttons of 300 by 64, and its first button is placed by half of each.
        AddButton(Area(root, {300, 64}), "Pick", "Enemy");
    });
    return button;
}

/// Every kind that walks a road.
std::vector<EnemyPoolType> PickableEnemies() {
    using enum EnemyPoolType;
    std::vector<EnemyPoolType> kinds;
    for (const EnemyPoolType kind :
         {Orc1HitNoArmor, Orc1HitArmor, Orc2Hit, OrcAxeman, OrcRedAxeman, OrcDardan, OrcKanit, OrcUrsag, OrcAzrak,
          OrcGnur, OrcGizmo, OrcKamikaze, OrcArcher, Wolf, Troll, BlackTroll, GiantTroll}) {
        // A kind that the catalogue doesn't hold is left out here, so the panel gets no button for
        // it and sizes itself by the kinds that remain.
        if (EnemyCatalogue().Find(kind)) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// Sets the panel's height, its number of columns and the length at which the picker starts a new
// column. The three have to agree, or buttons would run off the board.
constexpr int PanelRows = 6;

// Shared by the mesh and by the figurine's position, so that the figurine's feet stay on the top
// face.
constexpr float PlinthHeight = 1.1f;

SharedMesh PlinthMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stone) {
        stone.BevelledBox({0, 0.06f, 0}, {0.9f, 0.12f, 0.9f}, 0.03f, Palette::DarkStone);
        // The shaft fills what the two slabs of 0.12 leave: it starts at 0.12, is 1.1 - 0.24 =
        // 0.86 high and ends at 0.98, where the cap begins.
        stone.TaperedBox({0, 0.12f, 0}, {0.6f, 0.6f}, {0.5f, 0.5f}, PlinthHeight - 0.24f, Palette::Stone);
        stone.BevelledBox({0, PlinthHeight - 0.06f, 0}, {0.8f, 0.12f, 0.8f}, 0.03f, Palette::DarkStone);
    });
    return mesh;
}

// The board is sized from the number of kinds before anything is put on it, and the picker
// component is then told the template, the place of the first button and the steps to the others.
// It makes the buttons from these itself; none are added here.
SceneObject& AddEnemyPicker(Scene& scene, const PlatformLayout& platform) {
    const std::vector<EnemyPoolType> kinds = PickableEnemies();
    // Division rounded up, so that a part-filled column still counts. With all 17 kinds: (17 + 5)
    // / 6 = 3 columns, and a board 3 * 316 + 40 = 988 wide and 600 high.
    const int columns = (static_cast<int>(kinds.size()) + PanelRows - 1) / PanelRows;
    const Vector2 size{static_cast<float>(columns) * 316 + 40, PanelRows * 80 + 120};
    // Placed in the platform's own frame, behind its middle and turned half about. The height of
    // 2.3 is taken back by the plinth's -2.3 further down, which sets the plinth on the platform's
    // floor; change both together.
    SceneObject& stand = scene.Add("EnemyPicker", platform.floor * Pose{{0, 2.3f, -4.8f}, Euler(0, 180, 0)});
    Area board = AddBoard(stand, "EnemyPickerBoard", size, "Enemies");
    AddLabel(board.CutTop(40), "The road's spawners send the kind you pick", {.size = Kit::SmallText});

    auto& picker = board.Object().Add<TesterNewEnemies>();
    picker.enemiesList = kinds;
    picker.buttonObject = EnemyPickButtonTemplate();
    // Taken after the caption has been cut from the top, so the buttons start below it. The 150
    // and 32 that follow are half a button's width and height, which puts the first button flush
    // with the area's top left corner.
    const Area buttons = board.Inset(20, 0);
    // The first button's middle, and the steps from it.
    const Vector3 first = buttons.Center() + Vector3{-buttons.Size().x / 2 + 150, buttons.Size().y / 2 - 32, 0};
    picker.buttonsParent = board.Object().AddChild("Buttons", first);
    picker.buttonStep = {0, -80, 0};
    picker.columnStep = {316, 0, 0};
    picker.buttonsInColumn = PanelRows;

    // A figurine of the kind picked last, on a plinth beside the board.
    SceneObject& plinth = stand.AddChild("Plinth", {size.x * Kit::Scale / 2 + 0.9f, -2.3f, 0});
    AddModel(plinth, "Stone", PlinthMesh());
    auto& statue = plinth.AddChild("Figurine", {0, PlinthHeight, 0}).Add<PickedEnemyStatue>();
    statue.enemyTemplates = EnemyTemplates();
    return stand;
}

// The origin is the middle of the glowing stone, not the foot of its post, so that a collider
// centred on the object surrounds the stone. The post reaches down 1.9, the height at which
// AddOrcKiller hangs the object, and so just meets the floor.
SharedMesh KillerStoneMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stone) {
        stone.Rod({0, -1.9f, 0}, {0, -0.35f, 0}, 0.16f, Palette::DarkStone, 8);
        stone.Cone({0, -0.35f, 0}, {0, -0.25f, 0}, 0.35f, Palette::DarkStone, 8);
        stone.Ellipsoid({}, {0.32f, 0.42f, 0.32f}, Paint(Palette::Blood).Glowing(0.6f).Shiny(), 8);
    });
    return mesh;
}

/// A glowing stone on the platform's rail: an arrow into it clears the field.
SceneObject& AddOrcKiller(Scene& scene, const PlatformLayout& platform) {
    SceneObject& killer = scene.Add("OrcKiller", platform.floor * Pose{{1.9f, 1.9f, 1.2f}});
    killer.Add<NetworkView>();
    AddModel(killer, "Stone", KillerStoneMesh());
    // Wider than the stone, whose longest half axis is 0.42, so a near miss still counts. As a
    // trigger it reports what enters without stopping it.
    killer.Add<Collider>(SphereShape{0.6f}).SetTrigger();
    auto& sound = killer.Add<AudioSource>(SpellSounds::Blast(), 0.8f);
    // Full loudness out to 40 and audible to 400, since the blast answers for the whole field and
    // not just for the platform.
    sound.minDistance = 40;
    sound.maxDistance = 400;
    killer.Add<OrcKillerController>().sound = sound;

    SceneObject& sign = killer.AddChild("Sign", {0, 0.85f, 0});
    AddLabel(AddCanvas(sign, "Caption", {520, 90}), "Shoot: every enemy dies",
             {.size = Kit::SmallText, .color = Kit::Cream, .typeface = Typeface::Bold, .isOutlined = true});
    return killer;
}

/// The effects stand a little way before the platform, at eye height.
SceneObject& AddEffectsPreviewer(Scene& scene, const PlatformLayout& platform) {
    // A parent without a pose of its own: the children's poses, worked out from the platform's
    // floor, are then right as they stand, and returning this one object covers the stage, the
    // sign and the list.
    SceneObject& tools = scene.Add("EffectsTools");
    SceneObject& stage = tools.AddChild("EffectsPreviewer", platform.floor * Pose{{0, 1.6f, 5}});
    auto& previewer = stage.Add<SpawnParticles>();
    previewer.particles = PreviewedEffects();
    auto& marker = stage.Add<DebugShapeDrawer>();
    marker.shapeToBeDrawn = ShapeToBeDrawn::wireCube;
    marker.objectToDrawScaleMultiplier = 3;

    SceneObject& sign = tools.AddChild("EffectsSign", platform.floor * Pose{{0, 0.8f, 3.3f}});
    AddLabel(AddCanvas(sign, "Caption", {760, 70}), "Effects: arrow keys up and down",
             {.size = Kit::SmallText, .color = Kit::Cream, .typeface = Typeface::Bold, .isOutlined = true});

    // The same effects by name, from a list that a button of its own also opens and closes. It stands at the side,
    // clear of the windows that open before the player.
    // Its list opens downwards, so the board stands high enough for the whole list to stay above the rail.
    SceneObject& stand = tools.AddChild("EffectsList", platform.floor * Pose{{-2.7f, 3.6f, 0.6f}, Euler(0, -75, 0)});
    Area board = AddBoard(stand, "EffectsListBoard", {520, 230}, "Effects");
    std::vector<std::string> names;
    for (const Template& effect : previewer.particles) {
        std::string name = effect.Name();
        // Only names with the ending are cut; one without it is shown whole. Either way one name
        // is added per effect, so row n of the list stays effect n of the previewer.
        if (name.ends_with("Preview")) {
            name.resize(name.size() - std::string_view("Preview").size());
        }
        names.push_back(std::move(name));
    }
    const std::vector<Area> rows = board.Inset(20, 0).Rows(2);
    // Its dropdown is set only at the end, because the list is made after the button that opens
    // it. That is in time, as the button can't be pressed while the scene is still being built.
    auto& opener = board.Object().Add<DropdownDebug>();
    const Button toggle = AddButton(rows[0].Narrowed(440), "EffectListToggle", "Open or close the list")
                              .OnPress(opener, &DropdownDebug::ToggleDropdown);
    const DropdownButton list = AddDropdown(rows[1].Centered({440, 56}), "EffectChoice", std::move(names));
    // A second listener on the same button, added after the one that opens or closes the list. It
    // takes list by value because the local is gone by the time of a press.
    toggle.OnPress(list.reach, [list] { list.FitReach(); });
    // The previewer is a component in the scene and not a local, so holding it by reference
    // outlasts this function. The chosen row is passed on unchanged as the effect's index.
    list.dropdown.OnValueChanged.Add(&previewer, [&previewer](int chosen) { previewer.ShowEffect(chosen); });
    opener.dropdown = list.dropdown;
    return tools;
}

/// Drops balls beside the road, faster and faster for a minute, and slower again until it stops.
SceneObject& AddBallSpawner(Scene& scene) {
    SceneObject& chute = scene.Add("BallSpawner", {22, 9, 16});
    auto& spawner = chute.Add<Spawner>();
    spawner.pref_Obj = PracticeBallTemplate();
    // Pairs of time and interval: 3 between balls at the start, 0.5 at 60 and 3 again at 120.
    spawner.curveInterval = {{0, 3}, {60, 0.5f}, {120, 3}};
    auto& marker = chute.Add<DebugShapeDrawer>();
    marker.shapeToBeDrawn = ShapeToBeDrawn::wireSphere;
    marker.shapeDebuggerColor = Color::Hex(0xFF4060, 0.7f);
    return chute;
}

/// Builds a cluster of props as one object of its own, which can be shown and hidden.
SceneObject& AddDecoration(SceneObject& parent, std::string name, const std::function<void(const Site&)>& build) {
    // A site of its own, apart from the map's, so that the geometry ends up in an object that can
    // be hidden. Its frame is the origin, hence the builders' coordinates are those of the parent.
    Site site;
    build(site);
    SceneObject& object = parent.AddChild(std::move(name));
    for (const MeshBuilder* part :
         {&site.stone, &site.wood, &site.bark, &site.straw, &site.trim, &site.cover, &site.bushes, &site.undergrowth}) {
        // A prop seldom uses every material, so empty meshes are passed over. A builder that is
        // missing from the list above would lose its geometry without a word; add new ones there
        // too.
        if (SharedMesh mesh = part->Build(); !mesh->indices.empty()) {
            AddModel(object, "Part", std::move(mesh));
        }
    }
    return object;
}

/// The range's props, each group on a key of its own (7, 8, 9, or 4, 5, 6 to see it alone), and all back with the
/// space bar.
/// Returns the keys, which are a tool; the props are not.
SceneObject& AddDecorations(Scene& scene) {
    SceneObject& root = scene.Add("Decorations");
    // Butts on the left are turned by 30 degrees and those on the right by -30, as mirror images
    // about the road. The lamp posts below do the same with 90.
    SceneObject& butts = AddDecoration(root, "Targets", [](const Site& site) {
        for (const Vector3& place : {Vector3{-9, 0, 34}, {9, 0, 36}, {-7, 0, 62}, {8, 0, 66}}) {
            BuildArcheryButt(site.At(place, place.x < 0 ? 30 : -30));
        }
        BuildHaystack(site.At({-12, 0, 46}, 10));
        BuildHaystack(site.At({13, 0, 50}, -20));
    });
    SceneObject& camp = AddDecoration(root, "Camp", [](const Site& site) {
        BuildCampfire(site.At({-20, 0, 6}));
        BuildSupplies(site.At({-24, 0, 10}, 30));
        BuildCart(site.At({20, 0, 6}, -60));
        BuildStakes(site.At({0, 0, 74}));
    });
    SceneObject& lamps = AddDecoration(root, "Lamps", [](const Site& site) {
        for (const Vector3& place : {Vector3{-6, 0, 10}, {6, 0, 10}, {-6, 0, 30}, {6, 0, 30}}) {
            BuildLampPost(site.At(place, place.x < 0 ? 90 : -90), RangeStyle);
        }
    });
    // The keys sit beside the groups and not on them: a component on a hidden group couldn't bring
    // it back. Returning this object and not the root lets a release build lose the keys and keep
    // the props.
    SceneObject& keys = root.AddChild("Keys");
    keys.Add<DisableObjOnButton>().objToDisable = {{butts, Key::Seven}, {camp, Key::Eight}, {lamps, Key::Nine}};
    // 4, 5 and 6 switch one group and hide the other two, to see each alone.
    auto& alone = keys.AddChild("AloneKeys").Add<DisableObjOnButton>();
    alone.objToDisable = {{butts, Key::Four}, {camp, Key::Five}, {lamps, Key::Six}};
    alone.DisableOnChange = true;
    return keys;
}

/// Every build has them, so that a room of the range numbers its views alike in all; a release build that follows a
/// room here switches them off before they start, and plays the range as a plain wave map.
void AddRangeTools(Scene& scene, const WaveMapLayout& layout) {
    // Made before the other tools. Those follow in the order of the list below, as a braced list
    // is evaluated from left to right; reordering it changes the order in which objects and
    // network views come into the scene.
    SceneObject& voice = scene.Add("VoiceTest");
    voice.Add<SpawnVoice>();
    scene.Add("ReleaseCleanUp").Add<MainNonBuildGameObjectDisabler>().objectsToDisable = {
        AddEnemyPicker(scene, layout.platforms[StartPlatform]),
        AddOrcKiller(scene, layout.platforms[KillerPlatform]),
        AddEffectsPreviewer(scene, layout.platforms[EffectsPlatform]),
        AddBallSpawner(scene),
        AddDecorations(scene),
        voice,
    };
}

} // namespace

// The layout is read from the finished world, which this call builds if nothing has yet.
// BuildWaveMatch gets the two functions and not their results, since both need the scene.
void BuildDevelopmentRange(Scene& scene) {
    BuildWaveMatch(scene, DevelopmentRangeWorld().layout,
                   {.addSpawners = AddDevelopmentSpawners, .addMore = AddRangeTools});
}

} // namespace Halvesk
