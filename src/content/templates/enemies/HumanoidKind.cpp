/*
 * Turns rows of enemy data into HumanoidKind values and holds their numbers to limits as they are
 * read. LoadHumanoidKinds reads full humanoids, with look, gear and traits. ReadCreatureRules
 * takes only the type, the size and the rules of another creature and leaves the other fields at
 * their defaults. In both, the row's name must be an EnemyPoolType.
 */
#include "content/templates/enemies/HumanoidKind.h"

#include "platform/storage/Data.h"

#include <algorithm>

namespace Halvesk {
namespace {

enum class HumanoidTrait { Shield, Cape, ThrowingAxe, HandBall, Barrel, Champion };

// Searches the row's list anew for each trait. An empty list gives false, and a trait listed twice
// counts once.
bool HasTrait(const Data& row, HumanoidTrait trait) {
    return std::ranges::any_of(row["traits"].Items(),
                               [trait](const Data& item) { return item.Enum<HumanoidTrait>() == trait; });
}

// The initialisers must keep the order in which HumanoidLook declares its fields, or this does not
// compile. Colours, size and girth come from "look", equipment from "gear", and the flags from the
// row's traits.
HumanoidLook ReadLook(const Data& row) {
    const Data look = row["look"];
    const Data gear = row["gear"];
    return {.people = look["people"].Enum<HumanoidLook::People>(),
            .skin = look["skin"].Rgb(),
            .cloth = look["cloth"].Rgb(),
            .metal = look["metal"].Rgb(),
            .headgear = gear["headgear"].Enum<HumanoidLook::Headgear>(),
            .armour = gear["armour"].Enum<HumanoidLook::Armour>(),
            .weapon = gear["weapon"].Enum<HumanoidLook::Weapon>(),
            .size = look["size"].Float(0.5f, 3.5f),
            .girth = look["girth"].Float(0.5f, 1.5f),
            .hasShield = HasTrait(row, HumanoidTrait::Shield),
            .hasCape = HasTrait(row, HumanoidTrait::Cape),
            .hasThrowingAxe = HasTrait(row, HumanoidTrait::ThrowingAxe),
            .hasHandBall = HasTrait(row, HumanoidTrait::HandBall),
            .hasBarrel = HasTrait(row, HumanoidTrait::Barrel)};
}

// The loaded kinds are thrown away: the point is that reading them meets every bad name or value
// that the loader refuses.
const DataCheck humanoidsAreChecked([] { static_cast<void>(LoadHumanoidKinds()); });

} // namespace

std::vector<HumanoidKind> LoadHumanoidKinds() {
    std::vector<HumanoidKind> kinds;
    for (const auto& [name, row] : Data::Load("enemies/humanoids.json").Fields()) {
        const std::optional<EnemyPoolType> type = ParseEnum<EnemyPoolType>(name);
        if (!type) {
            // Fail must not return, since the type is dereferenced below.
            row.Fail("the name of an EnemyPoolType");
        }
        const Data rules = row["rules"];
        // Read ahead of the rest because it is also the lower bound of maxGold: with a minGold of
        // 5, maxGold is read with a minimum of 5.
        const int minGold = rules["minGold"].Int(0);
        kinds.push_back({.type = *type,
                         .look = ReadLook(row),
                         .tread = rules["tread"].Enum<Tread>(),
                         .pace = rules["pace"].Float(0.25f, 3),
                         .health = rules["health"].Float(1),
                         .gateDamage = rules["gateDamage"].Int(0),
                         .minGold = minGold,
                         .maxGold = rules["maxGold"].Int(minGold),
                         .goldChance = rules["goldChance"].Int(0, 100),
                         .isChampion = HasTrait(row, HumanoidTrait::Champion)});
    }
    return kinds;
}

// The caller sets the bounds of the size, as creatures differ in scale. The tread stays Run,
// isChampion stays false, and the look holds nothing from the row but its size.
HumanoidKind ReadCreatureRules(std::string_view name, const Data& row, float smallest, float largest) {
    const std::optional<EnemyPoolType> type = ParseEnum<EnemyPoolType>(name);
    if (!type) {
        row.Fail("the name of an EnemyPoolType");
    }
    // These limits repeat those in LoadHumanoidKinds, so a change to one, such as the pace's 0.25
    // to 3, has to be made in both to keep them equal.
    const Data rules = row["rules"];
    const int minGold = rules["minGold"].Int(0);
    return {.type = *type,
            .look = {.size = row["look"]["size"].Float(smallest, largest)},
            .pace = rules["pace"].Float(0.25f, 3),
            .health = rules["health"].Float(1),
            .gateDamage = rules["gateDamage"].Int(0),
            .minGold = minGold,
            .maxGold = rules["maxGold"].Int(minGold),
            .goldChance = rules["goldChance"].Int(0, 100)};
}

} // namespace Halvesk
