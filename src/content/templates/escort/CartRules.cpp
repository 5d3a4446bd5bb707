/*
 * Gives a cart what it needs for play, whatever the cart looks like. AddCartRules puts the
 * controllers on the root and hangs the places, triggers and voice on the carrier, so that they
 * move with the visible cart. Attackers get places on an ellipse round the cart's middle, in four
 * sides of three slots. The caller supplies the measures, the health, the route and the behaviour,
 * and links its own parts to the returned CartController afterwards.
 */
#include "archery/hits/HealthStateController.h"
#include "content/sounds/escort/EscortSounds.h"
#include "content/templates/escort/CartTemplates.h"
#include "content/templates/ui/HealthBars.h"
#include "coop/attacks/AttackTargetTrigger.h"
#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadSoundEffectsController.h"
#include "enemies/routes/RouteController.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/CollisionEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "ui/health/CanvasBasedHealthbarController.h"

#include <array>

namespace Halvesk {
namespace {

using enum SlotsGroupDirection;

// Angles are in degrees, clockwise from the front. The right neighbour begins at maxAngle and the
// left one ends at minAngle. The front side runs through zero, so its minAngle is the greater.
struct Side {
    SlotsGroupDirection direction;
    float minAngle;
    float maxAngle;
    SlotsGroupDirection right;
    SlotsGroupDirection left;
};

/// Clockwise from the front, seen from above; together they cover the circle.
constexpr std::array<Side, 4> Sides{{{Forward, 315, 45, Right, Left},
                                     {Right, 45, 135, Back, Forward},
                                     {Back, 135, 225, Left, Right},
                                     {Left, 225, 315, Forward, Back}}};
// Odd, so that a side has a middle slot to put first.
constexpr int SlotsInGroup = 3;

/// On the ellipse round the cart's middle, at that angle clockwise from its front.
Vector3 OnEllipse(const CartRules& rules, float degrees, float grow) {
    // Zero degrees points along +z and 90 along +x. With a frontLength the front half of the
    // ellipse is longer than the back: with 8 and a halfLength of 6.5, the front point is 8 ahead
    // of the middle and the rear one 6.5 behind. The halves meet without a step, since at 90 and
    // 270 degrees the length counts for nothing.
    const float angle = Radians(degrees);
    const float ahead = std::cos(angle);
    const float length = ahead > 0 && rules.frontLength > 0 ? rules.frontLength : rules.halfLength;
    return {std::sin(angle) * (rules.halfWidth + grow), 0, rules.middle + ahead * (length + grow)};
}

void AddSlots(const CartRules& rules, EnemiesSlotsController& slots) {
    SceneObject& layout = rules.carrier.AddChild("Slots");
    slots.formationCenter = layout.AddChild("FormationCenter", {0, 0, rules.middle});
    for (const Side& side : Sides) {
        // A side that runs through zero needs a full turn added: from 315 to 45 gives 45 + 360 -
        // 315 = 90, as wide as the others.
        const float span =
            side.minAngle > side.maxAngle ? side.maxAngle + 360 - side.minAngle : side.maxAngle - side.minAngle;
        EnemySlotGroup group{.slotDirection = side.direction,
                             .rightNextSlotDirection = side.right,
                             .leftNextSlotDirection = side.left,
                             .rightBorder = layout.AddChild("RightBorder", OnEllipse(rules, side.maxAngle, 4)),
                             .leftBorder = layout.AddChild("LeftBorder", OnEllipse(rules, side.minAngle, 4)),
                             .minAngle = side.minAngle,
                             .maxAngle = side.maxAngle};
        for (int slot = 0; slot < SlotsInGroup; ++slot) {
            // The centre of each third: 1/6, 1/2 and 5/6 of the span. On the front side that gives
            // 330, 360 and 390 degrees; going past 360 does no harm, since only sine and cosine
            // use the angle.
            const float share = (static_cast<float>(slot) + 0.5f) / SlotsInGroup;
            const float angle = side.minAngle + span * share;
            SceneObject& place = layout.AddChild("Slot");
            auto& info = place.Add<EnemySlotInfo>();
            // The middle slot of a side first, so that a lone attacker stands square to the cart.
            info.priority = slot == SlotsInGroup / 2 ? 0 : 1;
            const Vector3 stand = OnEllipse(rules, angle, 0);
            // Faces the cart's middle. The approach place takes the same facing, so an attacker
            // need not turn between the two.
            const Quaternion facing = LookRotation(Vector3{0, 0, rules.middle} - stand);
            // The approach comes first, 3 units further out, and then the place to stand.
            info.transforms = {place.AddChild("Approach", OnEllipse(rules, angle, 3), facing),
                               place.AddChild("Stand", stand, facing)};
            group.slotsInfo.emplace_back(info);
        }
        slots.enemySlotGroup.push_back(std::move(group));
    }
}

void AddVoice(const CartRules& rules) {
    SceneObject& mouth = rules.carrier.AddChild("Voice", {0, rules.height, rules.middle});
    auto& source = mouth.Add<AudioSource>(nullptr, 0.5f);
    source.minDistance = 25;
    auto& voice = mouth.Add<PayloadSoundEffectsController>();
    voice.audioSource = source;
    const CartVoice& calls = rules.voice;
    // The only call without a short form; the others come in pairs.
    voice.cartDiedClip = calls.cartDied;
    voice.gameStartClips = calls.gameStart;
    voice.gameStartClipsShort = calls.gameStartShort;
    voice.underAttacClips = calls.underAttack;
    voice.underAttacClipsShort = calls.underAttackShort;
    voice.cartStartClips = calls.cartStart;
    voice.cartStartClipsShort = calls.cartStartShort;
    voice.cartStoppedClips = calls.cartStopped;
    voice.cartStoppedClipsShort = calls.cartStoppedShort;
    voice.nearPlayerClips = calls.nearPlayer;
    voice.nearPlayerClipsShort = calls.nearPlayerShort;
    voice.stageFinishedPerfectlyClips = calls.stageFinishedPerfectly;
    voice.stageFinishedPerfectlyClipsShort = calls.stageFinishedPerfectlyShort;
    voice.gameFinishedClips = calls.gameFinished;
    voice.gameFinishedClipsShort = calls.gameFinishedShort;
    // Filled with the hit calls of whichever escort this cart has, despite the field's narrower
    // name.
    voice.dwarfGetHitClips = calls.escortHit;
    voice.dwarfGetHitClipsShort = calls.escortHitShort;
}

} // namespace

CartController& AddCartRules(const CartRules& rules) {
    SceneObject& root = rules.root;
    SceneObject& carrier = rules.carrier;

    HealthStateController& health = rules.health;
    // Placed again after it is made, to bring it over the cart's middle and not the carrier's
    // origin. For a cart 5.5 high it hangs at 7.
    AddBossHealthBar(carrier, health, rules.height + 1.5f)
        .Object()
        .SetLocalPosition({0, rules.height + 1.5f, rules.middle});

    auto& cart = root.Add<CartController>();
    // Points at the caller's own component, so the rules may be a temporary while the behaviour
    // must live as long as the cart.
    cart.cartBehaviour = &rules.behaviour;
    cart.cartHealthState = health;
    cart.routeController = rules.route;
    auto& slots = root.Add<EnemiesSlotsController>();
    cart.enemiesSlotsController = slots;
    AddSlots(rules, slots);

    SceneObject& threat = carrier.AddChild("ThreatSphere", {0, 0, rules.middle});
    threat.SetLayer(LayerType::OrcCartTrigger);
    cart.threatSphereCollider = threat.Add<Collider>(SphereShape{CartController::DefaultColliderRadius}).SetTrigger();
    cart.threatCollisionEvents = threat.Add<CollisionEvents>();

    SceneObject& attack = carrier.AddChild("AttackTrigger", {0, 0, rules.middle});
    attack.SetLayer(LayerType::OrcCartTrigger);
    // Wide enough to take in the approach places: with a halfLength of 6.5 the radius is 11.5, and
    // the furthest approach, straight ahead at 8 + 3, is 11 from the middle.
    attack.Add<Collider>(SphereShape{rules.halfLength + 5}).SetTrigger();
    attack.Add<CartAttackTrigger>().enemiesSlotsController = slots;

    // The front opens the gates, and what a blast reaches finds the cart's target by the body.
    SceneObject& front = carrier.AddChild("GateTrigger", {0, 1, rules.middle + rules.halfLength});
    // Box sizes are full lengths, so this one reaches from the ground to 2 units up and half a
    // unit either side of the cart's front.
    front.Add<Collider>(BoxShape{{2, 2, 1}}).SetTrigger();
    front.Add<PayloadGateTrigger>();
    SceneObject& body = carrier.AddChild("Body", {0, rules.height / 2, rules.middle});
    body.Add<Collider>(BoxShape{{rules.halfWidth * 2, rules.height, rules.halfLength * 2}}).SetTrigger();
    // Names the root object and not a component, so the attack target can be added to the root
    // after this, as the carriage does.
    body.Add<AttackTargetTrigger>().attackTargetObject = root;

    carrier.AddChild("Lookout", {0, 2, rules.middle}).Add<PayloadNearPlayerDetector>();
    AddVoice(rules);
    return cart;
}

} // namespace Halvesk
