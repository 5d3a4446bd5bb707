#include "content/templates/enemies/EnemyTemplates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Component.h"
#include "platform/system/TypeName.h"
#include "support/SceneTest.h"
#include <fmt/format.h>

#include <cinttypes>
#include <cmath>
#include <map>

namespace Halvesk {
namespace {

std::string Rounded(const Vector3& value) {
    const auto round = [](float x) { return std::round(x * 1000) / 1000 + 0.0f; };
    return fmt::format("({} {} {})", round(value.x), round(value.y), round(value.z));
}

/// Each object of the tree in order: its name, state and placement, then its components, then its children.
void Describe(const SceneObject& object, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += fmt::format("{}{}{} layer {} tag {} at {} turned {} scaled {}\n", indent, object.name,
                       object.IsActiveSelf() ? "" : " (inactive)", object.Layer(), object.tag,
                       Rounded(object.LocalPosition()), Rounded(EulerAngles(object.LocalRotation())),
                       Rounded(object.LocalScale()));
    for (const std::unique_ptr<Component>& owned : object.Components()) {
        const Component* component = owned.get();
        out += fmt::format("{}  + {}{}", indent, TypeName(typeid(*component)), component->IsEnabled() ? "" : " (off)");
        if (const auto* collider = dynamic_cast<const Collider*>(component)) {
            out += fmt::format(" shape {}{}", collider->GetShape().index(), collider->IsTrigger() ? " trigger" : "");
        }
        if (const auto* body = dynamic_cast<const RigidBody*>(component)) {
            out += body->IsKinematic() ? " kinematic" : " dynamic";
        }
        out += '\n';
    }
    for (const SceneObject* child : object.Children()) {
        Describe(*child, depth + 1, out);
    }
}

std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return hash;
}

using EnemyTemplatesShapeTest = SceneTest;

/// What each kind's template builds, object by object and component by component. Sharing the builders of the
/// kinds must leave every one of them as it was; a change that is meant gives it the digest that a failure prints.
TEST_F(EnemyTemplatesShapeTest, EveryKindBuildsTheSameTreeOfObjectsAndComponents) {
    const std::map<std::string, std::uint64_t> expected{
        {"OrcAxe", 0xb7b4556f5482ce46ULL},
        {"SorcererBall", 0xba73c6c9c69292aeULL},
        {"Orc1HitNoArmor", 0xb6d9aa4b7594901aULL},
        {"Orc1HitArmor", 0xa1b5855a1eaf488bULL},
        {"Orc2Hit", 0xebd7a63700441b83ULL},
        {"OrcAxeman", 0x727303dd08ff33a7ULL},
        {"OrcRedAxeman", 0x9e3613b06056b39aULL},
        {"OrcArcher", 0xcbd1666aa91a75a4ULL},
        {"OrcGizmo", 0x05b924ff1f701accULL},
        {"OrcKanit", 0xa90e946599ec5a45ULL},
        {"OrcDardan", 0x4eb3c8804ffb5b34ULL},
        {"OrcUrsag", 0x66334f65a1ec2b73ULL},
        {"OrcAzrak", 0xf89539aa266e7fbbULL},
        {"OrcGnur", 0x6b51c01eba19b602ULL},
        {"OrcDardan10hit", 0xecb179510c6dee61ULL},
        {"OrcGnur10hit", 0xa583d6544793fd53ULL},
        {"SkeletonWarrior_Regular", 0x79ec22d7896441bdULL},
        {"SkeletonWarrior_RegularWithShield", 0x5600f84ae79ae97bULL},
        {"SkeletonWarrior_Armored", 0x7b11ae516640d3d0ULL},
        {"SkeletonWarrior_ArmoredWithShield", 0xcc9390b817b980d4ULL},
        {"SkeletonWarlord_Regular", 0xd809326dcccd0ed9ULL},
        {"Troll", 0x8dc5dcbcf91c2efaULL},
        {"BlackTroll", 0xa501c7a6f254fc75ULL},
        {"GiantTroll", 0x3d1dceaa5b5932baULL},
        {"SkeletonSorcerer_Regular", 0x74e911178f63ad05ULL},
        {"OrcKamikaze", 0x7a24dd2aa1057643ULL},
        {"Wolf", 0x4469f532f4671db5ULL},
        {"Wyvern", 0x94ddb9743475840fULL},
        {"BatDemon_Regular", 0x23b0a6701c6a11f4ULL},
        {"BatBig_Regular", 0xac844c424e94f93dULL},
    };
    std::string table;
    for (const Template& kind : EnemyTemplates()) {
        SceneObject& built = kind.InstantiateInactive();
        std::string shape;
        Describe(built, 0, shape);
        const std::uint64_t digest = Digest(shape);
        table += fmt::format("        {{\"{}\", 0x{:016x}ULL}},\n", kind.Name(), digest);
        // A kind that is new here has nothing to be held to yet.
        const auto found = expected.find(kind.Name());
        if (found != expected.end() && found->second != digest) {
            ADD_FAILURE() << kind.Name() << " is built otherwise than it was:\n" << shape;
        }
        built.DestroyNow();
    }
    if (HasFailure()) {
        std::printf("The digests as they are now:\n%s", table.c_str());
    }
}

} // namespace
} // namespace Halvesk
