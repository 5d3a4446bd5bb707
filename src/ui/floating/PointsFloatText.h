#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Text;

/// A world text that is outlined by eight black copies of itself: a reward that fades and destroys its object, or a
/// name tag that follows a head.
class PointsFloatText : public Component {
public:
    // Set by the template.
    /// What a reward text faces; the player's eye unless set.
    Ref<SceneObject> playerCamera;
    float vanishTime = 0.5f;
    float lifeTime = 1;
    float outlineWidth = 0;
    bool makeOutline = true;
    /// Eight or none, each with a Text and a disabled PointsFloatText that makes no outline.
    std::vector<Ref<SceneObject>> outlineCopies;
    bool isPlayerName = false;
    Ref<SceneObject> playerHeadForPlayerNameTransform;
    float playerNameHeight = 1;
    float playerNameHeightDistanceModifier = 0.5f;
    bool isRewardText = false;

private:
    void Awake() override;
    void Update() override;

    void UpdateNameTag(const Vector3& eye);
    void UpdateFading();
    void PlaceOutlineCopies();
    void MakeOutlineCopy(SceneObject& copy, const Vector3& shift);

    Vector3 defaultScale{1};
    float timer = 0;
    bool isCopy = false;
    Ref<Text> textMesh;
};

} // namespace Halvesk
