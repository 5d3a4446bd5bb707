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
        {"Orc1HitNoArmor", 0x142ded04667ad344ULL},
        {"Orc1HitArmor", 0xb9389b73cc0511ffULL},
        {"Orc2Hit", 0x7556cc193b39552cULL},
        {"OrcAxeman", 0x4db6e9b4661a6271ULL},
        {"OrcRedAxeman", 0xa3f63167f1c1a5d8ULL},
        {"OrcArcher", 0xc29b30ef90c0263fULL},
        {"OrcGizmo", 0xf4b2d57b98a14588ULL},
        {"OrcKanit", 0xf1bb39a49483fcf5ULL},
        {"OrcDardan", 0xcc75bbc3240f7f56ULL},
        {"OrcUrsag", 0x32d46d8557905a5dULL},
        {"OrcAzrak", 0xc6836e05a71808c5ULL},
        {"OrcGnur", 0xe6a12ec30c1784b8ULL},
        {"OrcDardan10hit", 0x826ed29aad174524ULL},
        {"OrcGnur10hit", 0x8cee55680a71c387ULL},
        {"SkeletonWarrior_Regular", 0xda60926b1689268dULL},
        {"SkeletonWarrior_RegularWithShield", 0x8e92dee84f24f9adULL},
        {"SkeletonWarrior_Armored", 0x8e46e1f98e75cee7ULL},
        {"SkeletonWarrior_ArmoredWithShield", 0xcaf02d21cbda37e0ULL},
        {"SkeletonWarlord_Regular", 0x8f04eba3c6b8b022ULL},
        {"Troll", 0xac2c46229169804cULL},
        {"BlackTroll", 0xb605e3347a018299ULL},
        {"GiantTroll", 0x621637b94866de75ULL},
        {"SkeletonSorcerer_Regular", 0x6d7dfad277cc65efULL},
        {"OrcKamikaze", 0x740e4fdf26605fe0ULL},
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
