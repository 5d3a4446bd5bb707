#pragma once

namespace Halvesk {

/// The kinds of spell. The names are the keys of stored levels and the texts of stored slots: never rename one.
enum class AbilityType {
    FireArrow,
    FireClaws,
    FireArrowRain,
    FireExplosion,
    FireMeteorShower,
    IceShield,
    FreezingArrow,
    IceBolt,
    IceRevive,
    IcePiercingArrow,
    IceBlizzard,
    OtherBonusDamage,
    None,
    SoulTrap,
    HomingArrows,
    DarkLight,
    PortalOfDeath,
    Chaos,
};

/// What plays about the nocked arrow while a spell is chosen.
enum class AbilityParticleType { Fire, Ice, None, dark };

} // namespace Halvesk
