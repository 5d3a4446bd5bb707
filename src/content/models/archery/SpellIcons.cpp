/*
 * Paints a round spell icon in layers, where later shapes cover earlier ones. PaintSpellIcon turns
 * element and state into three inks, lays a rim and a ground disc, and hands over to the emblem
 * painter of the element, which picks the drawing by spell. The emblems are put together from a
 * few shared figures: arrow, flame, star and snowflake. Positions are measured from the icon's
 * centre with y upwards, and the ground has a radius of 0.9, so emblems should stay within that.
 */
#include "content/models/archery/SpellIcons.h"

#include "content/models/Palette.h"
#include "content/models/SpritePainter.h"

namespace Halvesk {
namespace {

// `ground` fills the disc and also cuts holes into an emblem, `strong` paints the rim and the
// larger masses, and `light` mostly what lies in front.
struct Inks {
    Color ground;
    Color strong;
    Color light;
};

Inks InksOf(AbilityParticleType element, IconState state) {
    // Tested before the element, so a locked icon is grey whichever element it has.
    if (state == IconState::Locked) {
        return {Color::Hex(0x45403C), Color::Hex(0x77706A), Color::Hex(0x9A938C)};
    }
    // Only the ground changes for a chosen spell; the emblem's two inks stay as they are.
    const float shade = state == IconState::Chosen ? 1.8f : 1;
    switch (element) {
    case AbilityParticleType::Fire: return {Color::Hex(0x5E160C).Shaded(shade), Palette::Fire, Color::Hex(0xFFE9A0)};
    case AbilityParticleType::Ice: return {Color::Hex(0x123A66).Shaded(shade), Color::Hex(0x56B4F0), Palette::Snow};
    default: return {Color::Hex(0x28123F).Shaded(shade), Palette::DarkMagic, Color::Hex(0xE6CCFF)};
    }
}

/// Degrees run clockwise from the top.
Vector2 Towards(float degrees, float length = 1) {
    // Sine goes to x and cosine to y, the reverse of the usual order, so 0 degrees gives (0, 1),
    // 90 gives (1, 0), and negative angles lean left.
    return Vector2{std::sin(Radians(degrees)), std::cos(Radians(degrees))} * length;
}

void PaintArrow(SpritePainter& icon, const Vector2& tail, float degrees, float length, const Color& color) {
    const Vector2 tip = tail + Towards(degrees, length);
    // The shaft stops 0.15 short of the tip, so that its blunt end stays hidden. The head's base
    // lies 0.32 * cos 26 = 0.29 behind the tip, which leaves no gap between the two.
    icon.Line({tail, tip - Towards(degrees, 0.15f)}, 0.07f, color);
    icon.Polygon({tip, tip - Towards(degrees - 26, 0.32f), tip - Towards(degrees + 26, 0.32f)}, color);
}

void PaintFlame(SpritePainter& icon, const Vector2& at, float size, const Color& color) {
    // The disc rounds off the bottom: the tongues stand on a flat base as wide as the disc,
    // through its centre. The highest tongue ends 1.25 sizes above `at`.
    icon.Disc(at, size * 0.5f, color);
    std::vector<Vector2> tongues = {{-0.5f, 0},    {-0.45f, 0.75f}, {-0.18f, 0.45f}, {0.05f, 1.25f},
                                    {0.28f, 0.5f}, {0.47f, 0.7f},   {0.5f, 0}};
    for (Vector2& corner : tongues) {
        corner = at + corner * size;
    }
    icon.Polygon(tongues, color);
}

void PaintStar(SpritePainter& icon, const Vector2& at, float outer, float inner, int points, const Color& color) {
    std::vector<Vector2> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Even corners are points and odd ones notches. Nine points make 18 corners, 20 degrees
        // apart, with the first point at the top.
        corners.push_back(at + Towards(180.0f * corner / points, corner % 2 == 0 ? outer : inner));
    }
    icon.Polygon(corners, color);
}

void PaintSnowflake(SpritePainter& icon, const Vector2& at, float size, const Color& color) {
    for (float arm = 0; arm < 360; arm += 60) {
        const Vector2 fork = at + Towards(arm, size * 0.6f);
        icon.Line({at, at + Towards(arm, size)}, size * 0.15f, color);
        icon.Line({fork + Towards(arm - 55, size * 0.3f), fork, fork + Towards(arm + 55, size * 0.3f)}, size * 0.12f,
                  color);
    }
}

void PaintFireEmblem(SpritePainter& icon, AbilityType spell, const Inks& ink) {
    switch (spell) {
    case AbilityType::FireArrow:
        PaintFlame(icon, {0.22f, 0.12f}, 0.56f, ink.strong);
        PaintArrow(icon, {-0.55f, -0.55f}, 48, 1.25f, ink.light);
        break;
    case AbilityType::FireClaws:
        for (const float x : {-0.38f, 0.0f, 0.38f}) {
            icon.Polygon({{x - 0.16f, -0.5f},
                          {x - 0.14f, 0.15f},
                          {x + 0.2f, 0.68f - std::abs(x) / 2},
                          {x + 0.06f, 0.1f},
                          {x + 0.14f, -0.5f}},
                         ink.light);
        }
        // Painted after the claws to cover their flat feet at y = -0.5.
        icon.Line({{-0.55f, -0.52f}, {0.55f, -0.52f}}, 0.16f, ink.strong);
        break;
    case AbilityType::FireArrowRain:
        for (int arrow = -2; arrow <= 2; ++arrow) {
            // Five arrows fan out from one spot, from -38 to 38 degrees, and shorten from 1.4 in
            // the middle to 1.2 outside. For arrow -1 the remainder is -1, which still counts as
            // true, so both odd arrows get the strong ink.
            PaintArrow(icon, {0, -0.65f}, 19.0f * arrow, 1.4f - 0.1f * std::abs(arrow),
                       arrow % 2 ? ink.strong : ink.light);
        }
        break;
    case AbilityType::FireExplosion:
        PaintStar(icon, {}, 0.8f, 0.42f, 9, ink.strong);
        PaintStar(icon, {}, 0.48f, 0.22f, 7, ink.light);
        break;
    default:
        // x and y are the meteor's centre and z its radius. The tail's two near corners lie on
        // opposite sides of the disc, and its point lies five radii away, square to them: 1.2 for
        // the largest.
        for (const Vector3& meteor :
             {Vector3{-0.25f, -0.35f, 0.24f}, Vector3{0.36f, -0.3f, 0.13f}, Vector3{-0.42f, 0.25f, 0.12f}}) {
            const Vector2 at{meteor};
            icon.Polygon({at + Towards(-55, meteor.z), at + Towards(35, meteor.z * 5), at + Towards(125, meteor.z)},
                         ink.strong);
            icon.Disc(at, meteor.z, ink.light);
        }
        break;
    }
}

void PaintIceEmblem(SpritePainter& icon, AbilityType spell, const Inks& ink) {
    switch (spell) {
    case AbilityType::FreezingArrow:
        PaintSnowflake(icon, {0.24f, 0.22f}, 0.48f, ink.strong);
        PaintArrow(icon, {-0.55f, -0.55f}, 46, 1.3f, ink.light);
        break;
    case AbilityType::IceShield:
        icon.Polygon({{0, 0.7f}, {0.55f, 0.5f}, {0.5f, -0.2f}, {0, -0.74f}, {-0.5f, -0.2f}, {-0.55f, 0.5f}},
                     ink.strong);
        PaintSnowflake(icon, {0, 0.06f}, 0.38f, ink.light);
        break;
    case AbilityType::IceBolt:
        // The order sets the overlap: the outer blades come first and the upright one last, on
        // top. Lengths fall from 1.38 at 0 degrees to 1.18 at 22 and about 0.94 at 48.
        for (const float lean : {-48.0f, 48.0f, -22.0f, 22.0f, 0.0f}) {
            const Vector2 foot{0, -0.6f};
            const float length = 1.38f - std::abs(lean) / 110;
            icon.Polygon({foot, foot + Towards(lean - 11, length * 0.65f), foot + Towards(lean, length),
                          foot + Towards(lean + 11, length * 0.65f)},
                         std::abs(lean) == 22 ? ink.strong : ink.light);
        }
        break;
    case AbilityType::IceRevive:
        icon.Disc({-0.28f, 0.22f}, 0.34f, ink.strong);
        icon.Disc({0.28f, 0.22f}, 0.34f, ink.strong);
        // Closes the two discs into a heart. Its side corners lie about 0.34 from the discs'
        // centres, which is on their rims, so the outline has no step.
        icon.Polygon({{-0.56f, 0.02f}, {0, 0.2f}, {0.56f, 0.02f}, {0, -0.66f}}, ink.strong);
        icon.Box({0, 0.02f}, {0.54f, 0.16f}, ink.light);
        icon.Box({0, 0.02f}, {0.16f, 0.54f}, ink.light);
        break;
    default:
        icon.Line({{-0.45f, 0.25f}, {0.45f, 0.25f}}, 0.4f, ink.strong);
        icon.Disc({-0.05f, 0.42f}, 0.3f, ink.strong);
        for (const Vector2& at : {Vector2{-0.42f, -0.25f}, Vector2{0, -0.5f}, Vector2{0.42f, -0.25f}}) {
            PaintSnowflake(icon, at, 0.21f, ink.light);
        }
        break;
    }
}

void PaintDarkEmblem(SpritePainter& icon, AbilityType spell, const Inks& ink) {
    switch (spell) {
    case AbilityType::SoulTrap:
        icon.Ring({}, 0.7f, 0.09f, ink.strong);
        icon.Disc({0, 0.1f}, 0.42f, ink.light);
        icon.Box({0, -0.3f}, {0.44f, 0.36f}, ink.light, 0.06f);
        // Eyes and the gaps between the teeth are painted in the ground's colour, so they look
        // like holes. The gaps end at the jaw's lower edge, -0.3 - 0.18 = -0.48.
        for (const float side : {-1.0f, 1.0f}) {
            icon.Disc({side * 0.17f, 0.05f}, 0.12f, ink.ground);
            icon.Line({{side * 0.07f, -0.3f}, {side * 0.07f, -0.48f}}, 0.04f, ink.ground);
        }
        break;
    case AbilityType::HomingArrows:
        icon.Ring({0.3f, 0.25f}, 0.36f, 0.09f, ink.strong);
        icon.Disc({0.3f, 0.25f}, 0.13f, ink.strong);
        // The arc ends at its top, (0, -0.35 + 0.6) = (0, 0.25), where the arrow takes over and
        // flies right into the middle of the target.
        icon.Arc({0, -0.35f}, 0.6f, 255, 360, 0.07f, ink.light);
        PaintArrow(icon, {-0.05f, 0.25f}, 90, 0.36f, ink.light);
        break;
    case AbilityType::DarkLight:
        for (float arm = 0; arm < 360; arm += 90) {
            icon.Arc(Towards(arm, 0.22f), 0.48f, arm - 100, arm + 30, 0.12f, ink.strong);
        }
        icon.Disc({}, 0.33f, ink.light);
        icon.Disc({}, 0.26f, Colors::Black);
        break;
    case AbilityType::PortalOfDeath:
        icon.Line({{-0.5f, -0.55f}, {0.5f, -0.55f}}, 0.2f, ink.strong);
        icon.Line({{0, -0.45f}, {0, -0.1f}}, 0.3f, ink.light);
        icon.Disc({}, 0.26f, ink.light);
        for (const float finger : {-80.0f, -32.0f, -8.0f, 16.0f, 42.0f}) {
            // Bends at a knuckle 0.45 from the palm. Only the finger at -80 degrees is below -50,
            // which makes it the short thumb.
            icon.Line({{}, Towards(finger * 1.1f, 0.45f), Towards(finger, finger < -50 ? 0.55f : 0.7f)}, 0.11f,
                      ink.light);
        }
        break;
    default:
        for (float turn = 0; turn < 360; turn += 72) {
            PaintStar(icon, Towards(turn, 0.55f), 0.26f, 0.11f, 6, ink.strong);
        }
        PaintStar(icon, {}, 0.46f, 0.18f, 8, ink.light);
        break;
    }
}

} // namespace

Sprite PaintSpellIcon(AbilityType spell, AbilityParticleType element, IconState state) {
    return PaintSprite([=](SpritePainter& icon) {
        const Inks ink = InksOf(element, state);
        // The ground disc covers all but the outer 0.08 of this one, which remains as the rim.
        icon.Disc({}, 0.98f, state == IconState::Chosen ? Colors::White : ink.strong);
        icon.Disc({}, 0.9f, ink.ground);
        switch (element) {
        case AbilityParticleType::Fire: PaintFireEmblem(icon, spell, ink); break;
        case AbilityParticleType::Ice: PaintIceEmblem(icon, spell, ink); break;
        // InksOf has the same fallback, so an element without a case gets both dark colours and a
        // dark emblem.
        default: PaintDarkEmblem(icon, spell, ink); break;
        }
    });
}

} // namespace Halvesk
