#pragma once

namespace Halvesk {

class SceneObject;

/// The tags of scene objects, one bit each. An object's tag is the name of one value.
enum class TagType {
    Untagged = 1 << 0,
    Respawn = 1 << 1,
    Finish = 1 << 2,
    EditorOnly = 1 << 3,
    MainCamera = 1 << 4,
    Player = 1 << 5,
    GameController = 1 << 6,
    Terrain = 1 << 7,
    Wood = 1 << 8,
    Wall = 1 << 9,
    Tree = 1 << 10,
    Ground = 1 << 11,
    Fireplace = 1 << 12,
    Water = 1 << 13,
    OrcAnimAdjusterTrigger = 1 << 14,
    Helmet = 1 << 15,
    WyvernAntiHit = 1 << 16,
    SpellFx = 1 << 17,
    Fire = 1 << 18,
    Ragdoll = 1 << 19,
    DragonAttackControl = 1 << 20,
    CartOrcTrigger = 1 << 21,
    Straw = 1 << 22,
    Bush = 1 << 23,
    Blood = 1 << 24,
    Item = 1 << 25,
    CartStoppingTrigger = 1 << 26,
    PlayerColliderDetector = 1 << 27,
    WyvernShoutStart = 1 << 28,
    Skeleton = 1 << 29,
    IceShield = 1 << 30,
};

bool HasTag(const SceneObject& object, TagType tag);
void SetTag(SceneObject& object, TagType tag);

} // namespace Halvesk
