/*
 * Instantiates each enemy template, writes the resulting tree as text and compares a hash of that
 * text with a recorded one. Describe walks the tree and appends to a single string, Rounded
 * steadies the numbers in it, and Digest reduces the whole to 64 bits. The recorded values depend
 * on the exact text, so a change to its wording, order or rounding alters the digests of kinds
 * that were not touched. A mismatch prints the full text of the kind, and the table of current
 * digests follows once at the end.
 */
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

// Three decimals are kept, so 1.23456 becomes 1.235 and tiny differences in float arithmetic
// rarely reach the digest.
std::string Rounded(const Vector3& value) {
    // Adding 0.0f turns negative zero into plain zero. Without it -0.0002 would round to -0 and
    // print as "-0", which hashes differently from "0".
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
        // The pointer is dereferenced inside typeid so that the component's dynamic type is named;
        // typeid of the pointer itself would give the same name for all of them.
        out += fmt::format("{}  + {}{}", indent, TypeName(typeid(*component)), component->IsEnabled() ? "" : " (off)");
        if (const auto* collider = dynamic_cast<const Collider*>(component)) {
            // Only the index of the shape's kind goes into the text, not its measures: a capsule
            // with another radius leaves the digest as it was.
            out += fmt::format(" shape {}{}", collider->GetShape().index(), collider->IsTrigger() ? " trigger" : "");
        }
        if (const auto* body = dynamic_cast<const RigidBody*>(component)) {
            out += body->IsKinematic() ? " kinematic" : " dynamic";
        }
        out += '\n';
    }
    // Children follow the components of their parent and are two spaces deeper, so both their
    // order and their parent count towards the digest.
    for (const SceneObject* child : object.Children()) {
        Describe(*child, depth + 1, out);
    }
}

// This is 64-bit FNV-1a: xor the byte in, then multiply. The product wraps modulo 2^64, which is
// well defined for an unsigned type.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // Plain char may be signed. Without the cast a byte such as 0xE9 would be sign-extended
        // and flip the upper bits too, giving other digests on other platforms.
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
        {"Orc1HitNoArmor", 0x51748d2efd9e87abULL},
        {"Orc1HitArmor", 0x49c47efeae071fb4ULL},
        {"Orc2Hit", 0xfd3ed06db85bced9ULL},
        {"OrcAxeman", 0xb983f34ccdf2ae94ULL},
        {"OrcRedAxeman", 0xd5fb4824b26111bdULL},
        {"OrcArcher", 0x7923ebb3f2d005feULL},
        {"OrcGizmo", 0xd97971f0428a074dULL},
        {"OrcKanit", 0xe9572b1d55e5613cULL},
        {"OrcDardan", 0x5eaea315d69cb6f5ULL},
        {"OrcUrsag", 0x066b52bece26a2f6ULL},
        {"OrcAzrak", 0xb1e3e9c129a09fb4ULL},
        {"OrcGnur", 0xd531264ee316fd11ULL},
        {"OrcDardan10hit", 0x502136746e4c5bcbULL},
        {"OrcGnur10hit", 0x626e29163f66dca0ULL},
        {"SkeletonWarrior_Regular", 0xe86f93e9e3297c5aULL},
        {"SkeletonWarrior_RegularWithShield", 0x1c6a55a73e999bacULL},
        {"SkeletonWarrior_Armored", 0x3d874e6863a8b29cULL},
        {"SkeletonWarrior_ArmoredWithShield", 0x36a8f7c3826fad83ULL},
        {"SkeletonWarlord_Regular", 0xa65275d2caee0f1fULL},
        {"Troll", 0x044b2d89897d8de9ULL},
        {"BlackTroll", 0xc7e58ae81adae420ULL},
        {"GiantTroll", 0x80dbc74f75009b80ULL},
        {"SkeletonSorcerer_Regular", 0x5672bfeaa7c1e63cULL},
        {"OrcKamikaze", 0x18a8df8e18f54351ULL},
        {"Wolf", 0x643c378e5e7572f4ULL},
        {"Wyvern", 0x94ddb9743475840fULL},
        {"BatDemon_Regular", 0xf651fc32c01573c3ULL},
        {"BatBig_Regular", 0x715ea853e8089ae2ULL},
    };
    std::string table;
    for (const Template& kind : EnemyTemplates()) {
        SceneObject& built = kind.InstantiateInactive();
        std::string shape;
        Describe(built, 0, shape);
        const std::uint64_t digest = Digest(shape);
        // The row has the form of the entries in the map above, ready to paste. Doubled braces
        // print as single ones, and 016x keeps leading zeros, as in 0x066b52bece26a2f6.
        table += fmt::format("        {{\"{}\", 0x{:016x}ULL}},\n", kind.Name(), digest);
        // A kind that is new here has nothing to be held to yet.
        const auto found = expected.find(kind.Name());
        // ADD_FAILURE does not end the test, so the remaining kinds are still compared and the
        // object built here is still destroyed below.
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
