/*
 * Turns a look into one skinned mesh and a coarser twin for its shadow. BuildFigure draws the
 * body, then armour and headgear unless it is an ogre, then the gear, all through builders derived
 * from one draft; Build comes last, when every piece is in.
 */
#include "content/models/enemies/HumanoidModel.h"

#include "content/models/enemies/EnemyWeapons.h"

namespace Halvesk {
namespace {

constexpr float FinestDetailInShadow = 1.2f;

SharedMesh BuildFigure(const MeshBuilder& builder, const HumanoidLook& look) {
    const HumanoidDraft draft{builder, look};
    switch (look.people) {
    case HumanoidLook::People::Orc: DrawOrcBody(draft); break;
    case HumanoidLook::People::Skeleton: DrawSkeletonBody(draft); break;
    case HumanoidLook::People::Ogre: DrawOgreBody(draft); break;
    }
    // An ogre goes in his own hide and hair.
    if (look.people != HumanoidLook::People::Ogre) {
        DrawArmour(draft);
        DrawHeadgear(draft);
    }

    // An archer gets just the quiver here, since the bow is an object of its own with its own
    // bones and Animator.
    if (look.weapon == HumanoidLook::Weapon::Bow) {
        DrawQuiver(draft.On(Bone::Chest).At({0.1f, 0.75f, -0.68f}, Euler(0, 0, -25)));
    } else if (look.hasHandBall) {
        // Slung across the back, so that both hands are free to cast.
        DrawHandWeapon(draft.On(Bone::SheathedWeapon).At({0, -0.9f, 0.12f}), look);
    } else {
        DrawHandWeapon(draft.On(Bone::Weapon), look);
    }
    // A second copy on the back, besides the one drawn on the weapon bone above.
    if (look.hasThrowingAxe) {
        DrawHandWeapon(draft.On(Bone::SheathedWeapon), look);
    }
    if (look.hasShield) {
        DrawShield(draft.On(Bone::LeftForearm).At(ShieldCenter, Euler(0, 0, 90)), look);
    }
    return draft.builder.Build();
}

} // namespace

HumanoidModel::HumanoidModel(const HumanoidLook& look)
    : mesh(BuildFigure({}, look)),
      shadowMesh(BuildFigure(MeshBuilder().WithoutDetailUnder(FinestDetailInShadow), look)) {}

// Only the mesh goes in through Add, so the shadow's has to be set afterwards.
MeshRenderer& HumanoidModel::AddTo(SceneObject& object) const {
    auto& renderer = object.Add<MeshRenderer>(mesh);
    renderer.shadowMesh = shadowMesh;
    return renderer;
}

} // namespace Halvesk
