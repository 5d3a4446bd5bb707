/*
 * Builds the tournament portal beside a start platform and wires its controllers to its visible
 * parts. The root stays active and holds the pop-up controller, the clocks and the web access,
 * while the ring, swirl, particles, sign and trigger hang under a pop-up object that starts
 * switched off. The swirl's animator and the pop-up controller are tied together by an events
 * component, which is given the same objects as the controller and is therefore filled in last.
 */
#include "content/scenes/TournamentPortal.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/ui/MenuSounds.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/entry/JoinTournamentPortal.h"
#include "pvp/tournament/web/GlobalTimeController.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"

namespace Halvesk {
namespace {

// The swirl, the trigger, the sign's height and the height of the whole portal are worked out from
// this radius, so they follow when it changes.
constexpr float RingRadius = 2.2f;
constexpr Color RingColor = Color::Hex(0xB58CFF);
constexpr Color SwirlColor = Color::Hex(0x6A3FD6);

/// Stone and a violet glow, upright, facing along Z.
void AddRing(SceneObject& portal) {
    // Static, so the mesh is built on the first call and shared by later portals. The torus is
    // turned by 90 degrees to stand upright; the runes are placed upright already and use the
    // unturned builder.
    static const SharedMesh stone = BuildMesh([](const MeshBuilder& ring) {
        const MeshBuilder upright = ring.At({}, Euler(90, 0, 0));
        upright.Torus({}, RingRadius, 0.32f, Palette::Stone, 24);
        for (int rune = 0; rune < 8; ++rune) {
            // Eight runes stand 45 degrees apart, each turned by its own angle so that its long
            // side points outward. Rune 2 is at 90 degrees, the top of the ring: x 0, y 2.2. The
            // negative Z puts them on the side that faces the platform.
            const float angle = Radians(45.0f * static_cast<float>(rune));
            const Vector3 at{std::cos(angle) * RingRadius, std::sin(angle) * RingRadius, -0.3f};
            ring.At(at, Euler(0, 0, 45.0f * static_cast<float>(rune))).Box({}, {0.34f, 0.22f, 0.12f}, RingColor);
        }
    });
    static const SharedMesh glow = BuildMesh([](const MeshBuilder& ring) {
        ring.At({}, Euler(90, 0, 0)).Torus({}, RingRadius - 0.3f, 0.08f, RingColor, 24);
    });
    portal.AddChild("Stone").Add<MeshRenderer>(stone, MakeMaterial({.outline = 0.4f}));
    portal.AddChild("Glow").Add<MeshRenderer>(glow, MakeMaterial({.shading = Shading::Unlit})).castsShadows = false;
}

/// The swirl inside the ring, which grows as the portal opens.
JoinTournamentPortalAnimator& AddContents(SceneObject& portal) {
    static const SharedMesh swirl = BuildMesh([](const MeshBuilder& disc) {
        disc.Ellipsoid({}, {RingRadius - 0.25f, RingRadius - 0.25f, 0.06f}, SwirlColor, 24);
        // The brighter core is set forward so that it shows: it reaches 0.05 + 0.04 = 0.09 to the
        // front, the larger disc just 0.06.
        disc.Ellipsoid({0, 0, -0.05f}, {1.1f, 1.1f, 0.04f}, RingColor, 16);
    });
    SceneObject& contents = portal.AddChild("Contents");
    auto& renderer = contents.Add<MeshRenderer>(
        swirl, MakeMaterial({.shading = Shading::Unlit, .blending = Blending::Alpha, .opacity = 0.75f}));
    renderer.castsShadows = false;
    return contents.Add<JoinTournamentPortalAnimator>();
}

AudioSource& AddSound(SceneObject& portal, const char* name, const AudioClipRef& clip, bool loops = false) {
    auto& source = portal.AddChild(name).Add<AudioSource>(clip, 0.8f);
    // Matches the dozen metres to the platform, so that the sound has not yet faded for players
    // standing there.
    source.minDistance = 12;
    source.loop = loops;
    return source;
}

} // namespace

void AddTournamentPortal(Scene& scene, const Pose& startPlatform, const Vector3& offset) {
    SceneObject& root = scene.Add("Tournament portal");
    // With a radius of 2.2 the middle is 3.6 above the offset, which leaves the bottom of the ring
    // about 1.4 above it.
    const Vector3 middle = offset + Vector3{0, RingRadius + 1.4f, 0};
    // The offset is in the platform's own space. The turn points the portal's Z away from the
    // platform: an offset straight ahead gives 0 degrees, one along X gives 90.
    root.SetPose(startPlatform * Pose{middle, Euler(0, Degrees(std::atan2(offset.x, offset.z)), 0)});
    auto& portal = root.Add<JoinTournamentPopUpController>();
    auto& http = root.Add<Http>();
    root.Add<GlobalTimeController>();
    root.Add<TournamentTimeController>();
    auto& dates = root.Add<TournamentHostingDatesGatherer>();
    dates.http = http;
    portal.tournamentHostingDatesGatherer = dates;

    SceneObject& popUp = root.AddChild("PopUp");
    popUp.SetActive(false);
    portal.popUpGameObject = popUp;
    AddRing(popUp);
    portal.portalContentsAnimator = AddContents(popUp);

    SceneObject& particles = popUp.AddChild("Particles");
    AddParticles(particles, "Motes", Particles::Motes(RingColor, 2));
    AddParticles(particles, "Halo", Particles::Halo(RingColor, 2.5f));
    // Switched off separately from the pop-up, so that activating the pop-up doesn't show the
    // particles at once. The sign below is treated the same way.
    particles.SetActive(false);
    portal.particlesGameObject = particles;

    // Large enough to read from the platform, a dozen metres away.
    SceneObject& info = popUp.AddChild("Info", {0, RingRadius + 1.9f, 0});
    info.SetLocalScale(1.8f);
    Area canvas = AddCanvas(info, "Canvas", {1000, 330});
    AddPlate(canvas, Palette::DarkLeather.WithAlpha(0.85f), 16);
    portal.popUpText =
        AddLabel(canvas.Inset(24, 14), {}, {.size = Kit::LargeText, .color = Kit::Cream, .typeface = Typeface::Title});
    info.SetActive(false);
    portal.popUpInfoGameObject = info;

    SceneObject& trigger = popUp.AddChild("Trigger");
    trigger.SetLayer(LayerType::ignoreRaycast);
    trigger.Add<Collider>(BoxShape{{RingRadius * 2, RingRadius * 2, 0.6f}}).SetTrigger();
    portal.joiningTrigger = trigger.Add<CollisionEvents>();

    portal.portalOpenAudioSource = AddSound(popUp, "Open", PortalOpenSound());
    // This sound and the shot hang on the root, so they can be heard while the pop-up is switched
    // off; the opening and idle sounds belong to the pop-up.
    portal.portalCloseAudioSource = AddSound(root, "Close", PortalCloseSound());
    portal.portalIdleAudioSource = AddSound(popUp, "Idle", PortalIdleSound(), true);
    portal.portalShotAudioSource = AddSound(root, "Shot", PortalShotSound());

    auto& events = popUp.Add<JoinTournamentPortalAnimationEventsController>();
    events.portalIdleAudioSource = portal.portalIdleAudioSource;
    events.particlesGameObject = particles;
    events.mainPopGameObject = popUp;
    events.popUpInfoGameObject = info;
    events.joinTournamentPopUpController = portal;
    // Closes the circle: the animator was made with the swirl, before the events component and the
    // objects it needs existed.
    portal.portalContentsAnimator->animationEvents = events;
}

} // namespace Halvesk
