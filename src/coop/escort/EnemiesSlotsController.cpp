/*
 * Shares out the places around the cart among its attackers. SetRoutes must first put route points
 * on the slots and borders, as the routes handed out later are looked up there. GetRoute turns an
 * attacker's position into an angle, the angle into a group, and takes a free slot in it; if the
 * group is full, it sends the attacker to a neighbour's border and records the walk. GetNextRoute
 * uses up that record to try the neighbour, and may send the attacker on. Slots are freed by
 * death, disabling or an explicit release, and their occupants are sent to joining players.
 */
#include "coop/escort/EnemiesSlotsController.h"

#include "archery/hits/HealthStateController.h"
#include "coop/attacks/AttackController.h"
#include "coop/escort/CartController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/physics/Physics.h"
#include "platform/system/Log.h"

#include <cmath>

namespace Halvesk {
namespace {

/// The overload that an occupant's death calls.
constexpr auto ReleaseOnDeath = static_cast<void (EnemiesSlotsController::*)(Ref<HealthStateController>)>(
    &EnemiesSlotsController::ReleaseSlotWithEnemy);

Ref<HealthStateController> HealthOf(const AttackControllerCore& enemy) {
    return enemy.Object().Get<HealthStateController>();
}

} // namespace

Halvesk::LayerMask EnemySlotInfo::LayerMask() {
    return LayerMask::Of(LayerType::terrain);
}

// Both ends are exclusive. A wrapping group spans 0: from 315 to 45 it holds 350 and 10 but not
// 180, so one matching comparison is enough there, while other groups need both.
bool EnemySlotGroup::Contains(float angle) const {
    return IsWrapping() ? angle > minAngle || angle < maxAngle : minAngle < angle && angle < maxAngle;
}

void EnemiesSlotsController::DeclareCalls(RemoteCalls<EnemiesSlotsController>& calls) {
    // The former master may still answer this client's request: the handler checks the sender.
    calls.Add<&EnemiesSlotsController::SynchronizeSlots>("SynchronizeSlots", From::Anyone);
}

// Uses up the spare points from the front: two for each group's borders, then one for each
// transform of its slots. A group with two slots of two transforms takes six.
void EnemiesSlotsController::SetRoutes(std::deque<Ref<RoutePoint>> routePoints) {
    const auto place = [&](const Ref<SceneObject>& transform) -> Ref<RoutePoint> {
        if (routePoints.empty()) {
            Log::Error("The cart's attack slots need more spare route points than the scene has.");
            return nullptr;
        }
        const Ref<RoutePoint> point = routePoints.front();
        routePoints.pop_front();
        // The point has already left the pool here, so a missing transform uses one up as well.
        if (!point || !transform) {
            return nullptr;
        }
        // As a child of the transform, the point moves with it, also when the slot is later fitted
        // to the ground.
        point->Object().SetParent(&*transform);
        point->Object().SetPosition(transform->Position());
        point->Object().SetRotation(transform->Rotation());
        routePointsOnTransforms[&*transform] = point;
        return point;
    };
    for (const EnemySlotGroup& group : enemySlotGroup) {
        place(group.leftBorder);
        place(group.rightBorder);
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            Ref<RoutePoint> previous;
            for (const Ref<SceneObject>& transform : slot->transforms) {
                const Ref<RoutePoint> point = place(transform);
                // Chains the points of one slot in the order of its transforms, so that an
                // attacker is led from the first to the last. A missing point breaks the chain:
                // the next one starts anew without a link.
                if (previous && point) {
                    previous->allNextRoutePoints.push_back(point);
                }
                previous = point;
            }
        }
    }
}

// Measures on the ground plane, from the formation's forward direction and growing to its right:
// straight ahead is 0, to the right 90, behind 180, to the left 270. Height is ignored.
float EnemiesSlotsController::GetAttackerAngle(const Vector3& attackerPosition) const {
    const Vector3 offset = attackerPosition - formationCenter->Position();
    const float distance = Length(offset);
    const Vector3 toAttacker = distance < 0.00001f ? Vector3{} : offset / distance;
    const Vector3 forward = formationCenter->Forward();
    const float fromX = toAttacker.x;
    const float fromZ = toAttacker.z;
    const float toX = forward.x;
    const float toZ = forward.z;
    // An attacker at the centre, or straight above or below it, has no direction on the plane and
    // counts as straight ahead.
    if (std::sqrt((fromX * fromX + fromZ * fromZ) * (toX * toX + toZ * toZ)) < 1e-15f) {
        return 0;
    }
    const float angle = std::atan2(fromX * toZ - fromZ * toX, fromX * toX + fromZ * toZ) * 180 / Pi;
    // atan2 gives the left side as negative angles, while the groups count from 0 to 360: -90
    // becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

EnemySlotGroup* EnemiesSlotsController::GetGroup(float angle) {
    for (EnemySlotGroup& group : enemySlotGroup) {
        if (group.Contains(angle)) {
            return &group;
        }
    }
    return nullptr;
}

EnemySlotGroup* EnemiesSlotsController::GetGroup(SlotsGroupDirection direction) {
    // None marks a side without a neighbour, so callers can pass a neighbour's direction unchecked
    // and get null.
    if (direction == SlotsGroupDirection::None) {
        return nullptr;
    }
    for (EnemySlotGroup& group : enemySlotGroup) {
        if (group.slotDirection == direction) {
            return &group;
        }
    }
    return nullptr;
}

// Null for an empty transform and for one that got no point in SetRoutes.
Ref<RoutePoint> EnemiesSlotsController::RoutePointAt(const Ref<SceneObject>& transform) const {
    const auto found = transform ? routePointsOnTransforms.find(&*transform) : routePointsOnTransforms.end();
    return found != routePointsOnTransforms.end() ? found->second : nullptr;
}

// A slot in the attacker's own group is preferred and is occupied by this very call. Only a full
// group sends the attacker on. The result is null if the angle lies in no group or the way on has
// no neighbour.
Ref<RoutePoint> EnemiesSlotsController::GetRoute(Ref<AttackControllerCore> enemy) {
    const float angle = GetAttackerAngle(enemy->Object().Position());
    EnemySlotGroup* group = GetGroup(angle);
    if (!group) {
        return nullptr;
    }
    if (const Ref<RoutePoint> slotRoute = GetNernestSlot(*group, enemy)) {
        return slotRoute;
    }
    return GetBorderRoutePoint(enemy, angle, *group);
}

bool EnemiesSlotsController::WasSendToBorderRoute(const Ref<AttackControllerCore>& enemy) const {
    return enemy && enemiesSendToBorderRoute.contains(&*enemy);
}

Ref<RoutePoint> EnemiesSlotsController::GetNextRoute(Ref<AttackControllerCore> enemy) {
    const auto found = enemiesSendToBorderRoute.find(&*enemy);
    if (found == enemiesSendToBorderRoute.end()) {
        return nullptr;
    }
    // Copied before the erase, which destroys the entry. Each record serves one call; a further
    // walk writes a new one.
    const NextSlotInfo record = found->second.next;
    enemiesSendToBorderRoute.erase(found);
    // The group is the one the attacker was sent to, not one worked out from its present angle,
    // because it now stands at that group's edge.
    EnemySlotGroup* group = GetGroup(record.SlotDirection);
    if (!group) {
        return nullptr;
    }
    if (const Ref<RoutePoint> slotRoute = GetNernestSlot(*group, enemy)) {
        return slotRoute;
    }
    // On round the cart the way it came: in at the right border, out towards the left neighbour.
    const bool cameFromRight = record.UsedBorderPoint == group->rightBorder;
    // Example: a full group sends an attacker left, to the neighbour's right border. If that
    // neighbour is full too, the attacker goes on to the next group on the left, again to its
    // right border. Where that side has no neighbour, it turns back; with none on either side the
    // target is null.
    bool goesLeft = cameFromRight;
    if (goesLeft && group->leftNextSlotDirection == SlotsGroupDirection::None) {
        goesLeft = false;
    } else if (!goesLeft && group->rightNextSlotDirection == SlotsGroupDirection::None) {
        goesLeft = true;
    }
    const EnemySlotGroup* target = GetGroup(goesLeft ? group->leftNextSlotDirection : group->rightNextSlotDirection);
    if (!target) {
        return nullptr;
    }
    const Ref<SceneObject> border = goesLeft ? target->rightBorder : target->leftBorder;
    RecordBorderWalk(enemy, {.SlotDirection = target->slotDirection, .UsedBorderPoint = border});
    return RoutePointAt(border);
}

// The death event hands over a health controller while slots hold attack controllers, so the two
// are matched by the object that carries them.
void EnemiesSlotsController::ReleaseSlotWithEnemy(Ref<HealthStateController> enemy) {
    if (!enemy) {
        return;
    }
    enemy->OnDied.Remove(this, ReleaseOnDeath);
    for (const EnemySlotGroup& group : enemySlotGroup) {
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            if (slot->Enemy && &slot->Enemy->Object() == &enemy->Object()) {
                slot->Enemy = nullptr;
            }
        }
    }
}

// Leaves the death subscription in place. A later death then finds no slot to free, and Occupy
// replaces the subscription if the enemy takes a slot again.
void EnemiesSlotsController::ReleaseSlotWithEnemy(const Ref<AttackControllerCore>& enemy) {
    for (const EnemySlotGroup& group : enemySlotGroup) {
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            if (slot->Enemy == enemy) {
                slot->Enemy = nullptr;
            }
        }
    }
}

void EnemiesSlotsController::Clear() {
    for (const EnemySlotGroup& group : enemySlotGroup) {
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            if (slot->Enemy) {
                if (const Ref<HealthStateController> health = HealthOf(*slot->Enemy)) {
                    // Without this, the death of a former occupant would still call back here.
                    health->OnDied.Remove(this, ReleaseOnDeath);
                }
            }
            slot->Enemy = nullptr;
        }
    }
}

// Fits the slots to the terrain where the cart has halted. The ray starts above each transform and
// runs straight down, so only the height changes; without a hit the transform stays where it is.
void EnemiesSlotsController::AdjustAllEnemiesSlotsPositions() {
    for (const EnemySlotGroup& group : enemySlotGroup) {
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            for (const Ref<SceneObject>& transform : slot->transforms) {
                const std::optional<RayHit> ground =
                    Physics::Raycast(transform->Position() + Axis::Up * EnemySlotInfo::raycastOffset, -Axis::Up,
                                     EnemySlotInfo::raycastDistance, EnemySlotInfo::LayerMask(), Triggers::Ignore);
                if (ground) {
                    transform->SetPosition(ground->point);
                }
            }
        }
    }
}

void EnemiesSlotsController::Synchronize(Ref<NetworkPlayer> player) {
    Call<&EnemiesSlotsController::SynchronizeSlots>(player, OccupantIds());
}

void EnemiesSlotsController::Enabled() {
    if (const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance()) {
        synchronizer->AddObjectToSynchronize(this);
    }
    WhileEnabled(CartController::OnCartGrounded, &EnemiesSlotsController::AdjustAllEnemiesSlotsPositions);
    WhileEnabled(EnemyInfo::OnDisableEvent, &EnemiesSlotsController::ReleaseDisabledEnemy);
}

void EnemiesSlotsController::Disabled() {
    if (const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance()) {
        synchronizer->RemoveObjectToSynchronize(this);
    }
}

// Chooses among the free slots by the lowest priority number, and by distance only between equals:
// priority 0 at distance 9 beats priority 1 at 6, and of two with priority 0 the nearer wins.
// Distance is taken to the slot's first transform, where its route begins, so slots without
// transforms are passed over.
Ref<RoutePoint> EnemiesSlotsController::GetNernestSlot(EnemySlotGroup& group, const Ref<AttackControllerCore>& enemy) {
    const Vector3 attacker = enemy->Object().Position();
    EnemySlotInfo* best = nullptr;
    float bestDistance = 0;
    for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
        if (!slot->IsEmpty() || slot->transforms.empty()) {
            continue;
        }
        const float distance = Distance(slot->transforms.front()->Position(), attacker);
        if (!best || slot->priority < best->priority || (slot->priority == best->priority && distance < bestDistance)) {
            best = &*slot;
            bestDistance = distance;
        }
    }
    if (!best) {
        return nullptr;
    }
    // Taken at once, before the attacker arrives, so that the next one to ask is not sent to the
    // same slot.
    Occupy(*best, enemy);
    return RoutePointAt(best->transforms.front());
}

// Sends the attacker round the nearer side of a full group, unless only one side has a neighbour.
// Angles grow to the right, so the upper half of the group goes right and enters the neighbour at
// its left border.
Ref<RoutePoint> EnemiesSlotsController::GetBorderRoutePoint(const Ref<AttackControllerCore>& enemy, float angle,
                                                            const EnemySlotGroup& group) {
    bool goesRight = false;
    if (group.leftNextSlotDirection == SlotsGroupDirection::None) {
        goesRight = true;
    } else if (group.rightNextSlotDirection == SlotsGroupDirection::None) {
        goesRight = false;
    } else if (!group.IsWrapping()) {
        // From 45 to 135 the middle is 90, so 100 goes right and 80 goes left.
        goesRight = angle >= (group.minAngle + group.maxAngle) / 2;
    } else if (const float middle = (group.minAngle + group.maxAngle - 360) / 2; middle < 0) {
        // The middle lies before 0. From 300 to 40 it is -10, that is 350: 345 goes left, while
        // 355 and 20 go right.
        goesRight = !(group.minAngle < angle && angle < middle + 360);
    } else {
        // The middle lies at 0 or after it. From 320 to 80 it is 20: 330 and 10 go left, 50 goes
        // right.
        goesRight = middle < angle && angle < group.maxAngle;
    }
    const EnemySlotGroup* target = GetGroup(goesRight ? group.rightNextSlotDirection : group.leftNextSlotDirection);
    if (!target) {
        return nullptr;
    }
    const Ref<SceneObject> border = goesRight ? target->leftBorder : target->rightBorder;
    RecordBorderWalk(enemy, {.SlotDirection = target->slotDirection, .UsedBorderPoint = border});
    return RoutePointAt(border);
}

void EnemiesSlotsController::Occupy(EnemySlotInfo& slot, const Ref<AttackControllerCore>& enemy) {
    slot.Enemy = enemy;
    if (const Ref<HealthStateController> health = HealthOf(*enemy)) {
        // Removed first, because the same enemy may be subscribed from an earlier slot or
        // synchronization; a second subscription would call the release twice.
        health->OnDied.Remove(this, ReleaseOnDeath);
        health->OnDied.Add(this, ReleaseOnDeath);
    }
}

void EnemiesSlotsController::ReleaseDisabledEnemy(Ref<EnemyInfo> enemy) {
    // Timed out, at the end of its route or back in the pool: an enemy that leaves play alive frees its slot.
    if (const Ref<HealthStateController> health = enemy->Object().Get<HealthStateController>()) {
        ReleaseSlotWithEnemy(health);
    }
    // Also drops records whose attacker no longer exists. The keys are plain addresses, so a stale
    // entry could otherwise be taken for a new enemy at the same address.
    std::erase_if(enemiesSendToBorderRoute, [&](const auto& entry) {
        return !entry.second.attacker || &entry.second.attacker->Object() == &enemy->Object();
    });
}

void EnemiesSlotsController::RecordBorderWalk(const Ref<AttackControllerCore>& enemy, const NextSlotInfo& next) {
    enemiesSendToBorderRoute[&*enemy] = {.attacker = enemy, .next = next};
}

// One list for each group, one id for each slot, with -1 for an empty slot or an occupant without
// a view. The receiver matches ids to slots by position alone, so empty slots must keep their
// place.
std::vector<std::vector<int>> EnemiesSlotsController::OccupantIds() const {
    std::vector<std::vector<int>> ids;
    for (const EnemySlotGroup& group : enemySlotGroup) {
        std::vector<int>& groupIds = ids.emplace_back();
        for (const Ref<EnemySlotInfo>& slot : group.slotsInfo) {
            const Ref<NetworkView> view = slot->Enemy ? slot->Enemy->View() : nullptr;
            groupIds.push_back(view ? view->Id() : -1);
        }
    }
    return ids;
}

void EnemiesSlotsController::SynchronizeSlots(Sender sender, std::vector<std::vector<int>> enemiesPhotonId) {
    const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance();
    const bool isTrusted = sender.isMaster || (synchronizer && synchronizer->IsSynchronizedBy(sender));
    if (!isTrusted || enemiesPhotonId.size() != enemySlotGroup.size()) {
        return;
    }
    // All sizes are checked before anything is written, so a message of another shape changes no
    // slot.
    for (std::size_t group = 0; group < enemySlotGroup.size(); ++group) {
        if (enemiesPhotonId[group].size() != enemySlotGroup[group].slotsInfo.size()) {
            return;
        }
    }
    for (std::size_t group = 0; group < enemySlotGroup.size(); ++group) {
        for (std::size_t slot = 0; slot < enemiesPhotonId[group].size(); ++slot) {
            const int id = enemiesPhotonId[group][slot];
            // An id of -1, or one whose view is not known here, leaves the slot as it is; the
            // message fills slots but does not empty them.
            const Ref<NetworkView> view = id == -1 ? nullptr : Network::FindView(id);
            const Ref<AttackControllerCore> occupant = view ? view->Object().Get<AttackControllerCore>() : nullptr;
            if (occupant) {
                // A joiner that becomes master must see these slots free up too.
                Occupy(*enemySlotGroup[group].slotsInfo[slot], occupant);
            }
        }
    }
}

} // namespace Halvesk
