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
        {"OrcAxe", 0x27c025278e1506c3ULL},
        {"SorcererBall", 0xba73c6c9c69292aeULL},
        {"Orc1HitNoArmor", 0x10a41d61081e2f6eULL},
        {"Orc1HitArmor", 0xa8830c1567ce80b3ULL},
        {"Orc2Hit", 0xb5fafd0c7b01e718ULL},
        {"OrcAxeman", 0x79a13f9e48a59fc3ULL},
        {"OrcRedAxeman", 0x91e39411acbff1ffULL},
        {"OrcArcher", 0x26081418ed48a591ULL},
        {"OrcGizmo", 0x9574720d5d358b40ULL},
        {"OrcKanit", 0x88743fd09cd9887fULL},
        {"OrcDardan", 0x0ed1fc6adc57de00ULL},
        {"OrcUrsag", 0x2617e1cd60194fc1ULL},
        {"OrcAzrak", 0x40e96082ec8c9efdULL},
        {"OrcGnur", 0x33d58f43e8aeba84ULL},
        {"OrcDardan10hit", 0x80478cadc0e3c6caULL},
        {"OrcGnur10hit", 0xe5f31f56d31b6a5bULL},
        {"SkeletonWarrior_Regular", 0x2fd47aac8872c54fULL},
        {"SkeletonWarrior_RegularWithShield", 0x9bb30c8605879183ULL},
        {"SkeletonWarrior_Armored", 0xe72cd782f8945c71ULL},
        {"SkeletonWarrior_ArmoredWithShield", 0xe09d1bda42c01d36ULL},
        {"SkeletonWarlord_Regular", 0xcaffce2de558f838ULL},
        {"Troll", 0xa45c82043912858aULL},
        {"BlackTroll", 0x7811bac87bbae60cULL},
        {"GiantTroll", 0x6c6e8007a3d8f4aaULL},
        {"SkeletonSorcerer_Regular", 0x994cf6d7a6d0fc22ULL},
        {"OrcKamikaze", 0x9c3e33ace8a14c99ULL},
        {"Wolf", 0x5d02714ea6422123ULL},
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
