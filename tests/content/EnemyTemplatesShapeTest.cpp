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
        {"Orc1HitNoArmor", 0x190dd7e4b1ebb438ULL},
        {"Orc1HitArmor", 0xd29af2e4c43a8657ULL},
        {"Orc2Hit", 0xb12cb3694d559227ULL},
        {"OrcAxeman", 0xdac000832eddf459ULL},
        {"OrcRedAxeman", 0xffec8d54918fca36ULL},
        {"OrcArcher", 0xce452ccbbe697cf8ULL},
        {"OrcGizmo", 0x765fac1ff7dee07aULL},
        {"OrcKanit", 0x71ed740f334044f9ULL},
        {"OrcDardan", 0xe262360fc993f092ULL},
        {"OrcUrsag", 0xa0a643d44001d1edULL},
        {"OrcAzrak", 0xb54c37b65d9adce7ULL},
        {"OrcGnur", 0x91da406900da4d00ULL},
        {"OrcDardan10hit", 0x0c34945025b76db7ULL},
        {"OrcGnur10hit", 0x2ebad109c08a8fc1ULL},
        {"SkeletonWarrior_Regular", 0x83391f70dfea469bULL},
        {"SkeletonWarrior_RegularWithShield", 0x9d3fa4b161c046cfULL},
        {"SkeletonWarrior_Armored", 0xaecdf665edd78636ULL},
        {"SkeletonWarrior_ArmoredWithShield", 0xfb0554051cdd1010ULL},
        {"SkeletonWarlord_Regular", 0x33775d81736361c5ULL},
        {"Troll", 0x8dc5dcbcf91c2efaULL},
        {"BlackTroll", 0xa501c7a6f254fc75ULL},
        {"GiantTroll", 0x3d1dceaa5b5932baULL},
        {"SkeletonSorcerer_Regular", 0xdf4d0a698984beb1ULL},
        {"OrcKamikaze", 0x8f141a52116abc6fULL},
        {"Wolf", 0x1b13f8a9d0bf8ef7ULL},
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
