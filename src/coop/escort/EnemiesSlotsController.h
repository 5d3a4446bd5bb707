#pragma once

#include "foundation/match/ISynchronizable.h"
#include "platform/math/Color.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/LayerMask.h"

#include <deque>
#include <map>
#include <vector>

namespace Halvesk {

class AttackControllerCore;
class EnemyInfo;
class HealthStateController;
class RoutePoint;

/// The sides of the cart on which attack slots are grouped.
enum class SlotsGroupDirection { None = 0, Forward = 1, Back = 2, Left = 3, Right = 4 };

/// A place beside the cart where one attacker stands, and the short route that leads there.
class EnemySlotInfo : public Component {
public:
    static constexpr float raycastDistance = 50;
    static constexpr float raycastOffset = 10;

    // Set by the template.
    /// Lower numbers are taken first.
    int priority = 0;
    /// In walking order; the attacker stands at the last one.
    std::vector<Ref<SceneObject>> transforms;
    Color gizmoColor = Color::Hex(0xE0A030);

    /// The occupant, if any.
    Ref<AttackControllerCore> Enemy;

    int Priority() const { return priority; }
    const std::vector<Ref<SceneObject>>& RoutePoints() const { return transforms; }
    bool IsEmpty() const { return !Enemy; }
    /// The "Terrain" layer.
    static Halvesk::LayerMask LayerMask();
};

/// The slots on one side of the cart, with the sector of directions that it serves and its neighbours.
class EnemySlotGroup {
public:
    SlotsGroupDirection slotDirection = SlotsGroupDirection::None;
    std::vector<Ref<EnemySlotInfo>> slotsInfo;
    SlotsGroupDirection rightNextSlotDirection = SlotsGroupDirection::None;
    SlotsGroupDirection leftNextSlotDirection = SlotsGroupDirection::None;
    /// Where an attacker enters this group from its right or left neighbour.
    Ref<SceneObject> rightBorder;
    Ref<SceneObject> leftBorder;
    /// Degrees clockwise from the cart's front, in 0..360. A sector whose minimum is above its maximum wraps through
    /// 0. The minimum is the group's left edge.
    float minAngle = 0;
    float maxAngle = 0;

    SlotsGroupDirection SlotDirection() const { return slotDirection; }
    const std::vector<Ref<EnemySlotInfo>>& SlotsInfo() const { return slotsInfo; }
    SlotsGroupDirection RightNextSlotDirection() const { return rightNextSlotDirection; }
    SlotsGroupDirection LeftNextSlotDirection() const { return leftNextSlotDirection; }
    Ref<SceneObject> RightBorder() const { return rightBorder; }
    Ref<SceneObject> LeftBorder() const { return leftBorder; }
    float MinAngle() const { return minAngle; }
    float MaxAngle() const { return maxAngle; }
    bool IsWrapping() const { return minAngle > maxAngle; }
    /// Strictly inside the sector.
    bool Contains(float angle) const;
};

/// The attack slots around the cart. The master gives each attacker the best free slot of the side it comes from, or
/// sends it round the cart, border by border, until one is free. A slot is freed when its occupant dies or leaves
/// play. Players who join late are sent who stands where.
class EnemiesSlotsController : public NetworkedComponent, public ISynchronizable {
public:
    /// An attacker on its way to a group's border.
    struct NextSlotInfo {
        SlotsGroupDirection SlotDirection = SlotsGroupDirection::None;
        Ref<SceneObject> UsedBorderPoint;
    };

    // Set by the template.
    /// The centre and facing of the layout.
    Ref<SceneObject> formationCenter;
    /// In this order also in the late-join message.
    std::vector<EnemySlotGroup> enemySlotGroup;

    const std::vector<EnemySlotGroup>& EnemySlotGroups() const { return enemySlotGroup; }

    /// Once on each client: places two spare points on each group's borders and one on each slot transform.
    void SetRoutes(std::deque<Ref<RoutePoint>> routePoints);
    /// For the master: the first point of the attacker's route to a slot, or to a border; empty if none.
    Ref<RoutePoint> GetRoute(Ref<AttackControllerCore> enemy);
    bool WasSendToBorderRoute(const Ref<AttackControllerCore>& enemy) const;
    /// For the master, when an attacker has reached the border it was sent to.
    Ref<RoutePoint> GetNextRoute(Ref<AttackControllerCore> enemy);
    void ReleaseSlotWithEnemy(Ref<HealthStateController> enemy);
    void ReleaseSlotWithEnemy(const Ref<AttackControllerCore>& enemy);
    void Clear();
    /// Puts every slot's transforms on the ground.
    void AdjustAllEnemiesSlotsPositions();

    /// Degrees clockwise seen from above: 0 ahead of the layout, 90 on its right.
    float GetAttackerAngle(const Vector3& attackerPosition) const;
    /// Empty if the angle lies in no group.
    EnemySlotGroup* GetGroup(float angle);
    EnemySlotGroup* GetGroup(SlotsGroupDirection direction);
    /// The route point placed on that slot's or border's transform; empty if none is.
    Ref<RoutePoint> RoutePointAt(const Ref<SceneObject>& transform) const;

    void Synchronize(Ref<NetworkPlayer> player) override;

    static void DeclareCalls(RemoteCalls<EnemiesSlotsController>& calls);

private:
    void Enabled() override;
    void Disabled() override;

    Ref<RoutePoint> GetNernestSlot(EnemySlotGroup& group, const Ref<AttackControllerCore>& enemy);
    Ref<RoutePoint> GetBorderRoutePoint(const Ref<AttackControllerCore>& enemy, float angle,
                                        const EnemySlotGroup& group);
    void Occupy(EnemySlotInfo& slot, const Ref<AttackControllerCore>& enemy);
    void ReleaseDisabledEnemy(Ref<EnemyInfo> enemy);
    /// The occupants' ids, one array for each group.
    std::vector<std::vector<int>> OccupantIds() const;
    void SynchronizeSlots(Sender sender, std::vector<std::vector<int>> enemiesPhotonId);

    struct BorderWalk {
        Ref<AttackControllerCore> attacker;
        NextSlotInfo next;
    };

    void RecordBorderWalk(const Ref<AttackControllerCore>& enemy, const NextSlotInfo& next);

    std::map<const AttackControllerCore*, BorderWalk> enemiesSendToBorderRoute;
    std::map<const SceneObject*, Ref<RoutePoint>> routePointsOnTransforms;
};

} // namespace Halvesk
