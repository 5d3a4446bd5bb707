#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Halvesk {

/// Sits a body on the terrain under four support points: on the higher wheel of its back axle, pitched with the ground
/// between the axles. Its horizontal place is the movement's.
class FourSupportPointsVerticalObjectStayOnTerrainController : public Component {
public:
    static constexpr float rayMaxDistance = 10;

    Vector3 raycastOriginOffset = Axis::Up * 5;
    Vector3 raycastDirection = Axis::Down;

    // Set by the template.
    float maxRotationSpeed = 90;
    float maxTranslationSpeed = 10;
    Ref<SceneObject> backOnTerrainLeft;
    Ref<SceneObject> backOnTerrainRight;
    Ref<SceneObject> frontOnTerrainLeft;
    Ref<SceneObject> frontOnTerrainRight;
    Ref<SceneObject> backCenter;
    Ref<SceneObject> frontCenter;

    /// One physics step's work.
    void StayOnTerrain(float deltaTime);

private:
    void Awake() override;
    void FixedUpdate() override;

    std::optional<RayHit> CastDown(const SceneObject& supportPoint) const;

    LayerMask terrainLayerMask{};
    std::optional<RayHit> backLeftRaycastHit;
    std::optional<RayHit> backRightRaycastHit;
    std::optional<RayHit> frontLeftRaycastHit;
    std::optional<RayHit> frontRightRaycastHit;
    Vector3 backPosition{};
    Vector3 frontPosition{};
    Vector3 forward{};
    Vector3 position{};
    float backYPosition = 0;
    float frontYPosition = 0;
};

/// Rolls a part hung on a joint, an axle, with the ground under its two wheels, pointing at its joint.
class TwoSupportPointsConnectedObjectStayOnTerrainController : public Component {
public:
    static constexpr float rayMaxDistance = 20;

    Vector3 raycastOriginOffset = Axis::Up * 10;
    Vector3 raycastDirection = Axis::Down;

    // Set by the template.
    float maxRotationSpeed = 90;
    float maxTranslationSpeed = 10;
    Ref<SceneObject> leftSupportPoint;
    Ref<SceneObject> rightSupportPoint;
    Ref<SceneObject> joint;

    void StayOnTerrain(float deltaTime);

private:
    void Awake() override;
    void FixedUpdate() override;

    std::optional<RayHit> CastDown(const SceneObject& supportPoint) const;

    LayerMask terrainLayerMask{};
    std::optional<RayHit> leftRaycastHit;
    std::optional<RayHit> rightRaycastHit;
    Vector3 position{};
    Vector3 right{};
    Vector3 forward{};
    Vector3 upwards{};
};

} // namespace Halvesk
