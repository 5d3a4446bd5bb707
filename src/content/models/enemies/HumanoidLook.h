#pragma once

#include "platform/math/Color.h"

namespace Halvesk {

/// All that makes one humanoid enemy look unlike another.
struct HumanoidLook {
    enum class People { Orc, Skeleton, Ogre };
    enum class Headgear { None, Mohawk, Topknot, Cap, HornedHelm, GreatHelm, Hood, BeastSkull, Crown };
    enum class Armour { Harness, Leather, Fur, Plate };
    enum class Weapon { Club, Cleaver, Dagger, Sword, Spear, Mace, Hammer, GreatAxe, Bow, Staff, None };

    People people = People::Orc;
    Color skin;
    Color cloth;
    Color metal;
    Headgear headgear = Headgear::None;
    Armour armour = Armour::Harness;
    Weapon weapon = Weapon::Club;
    float size = 1;  ///< At 1 the figure is 3.8 units tall.
    float girth = 1; ///< A factor on its width.
    bool hasShield = false;
    bool hasCape = false;
    /// Carries a throwing axe in the hand, and the weapon on the back until that is thrown.
    bool hasThrowingAxe = false;
    /// Grows a ball of magic in the right hand to throw; the weapon is held in the left.
    bool hasHandBall = false;
    /// Carries a lit powder barrel on the back.
    bool hasBarrel = false;
};

} // namespace Halvesk
