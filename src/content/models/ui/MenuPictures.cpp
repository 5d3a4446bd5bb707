/*
 * Paints the menu's pictures from simple shapes on a canvas of -1..1, and keeps each as a sprite
 * after its first use. Every painter works from back to front, so the order of its calls decides
 * what stays visible. PaintArrow is shared by three of the pictures, and the controller's painter
 * takes its places from ControllerSpots, which callers can read too.
 */
#include "content/models/ui/MenuPictures.h"

#include "content/models/Palette.h"
#include "content/models/SpritePainter.h"

namespace Halvesk {

namespace {

constexpr int PicturePixels = 256;
constexpr Color PictureInk = Color::Hex(0x3A2616);

void PaintArrow(SpritePainter& picture, const Vector2& nock, const Vector2& tip) {
    // The two points must differ, since a zero vector has no direction to normalize. Everything
    // below is measured along and across this direction, so the arrow may point anywhere.
    const Vector2 along = glm::normalize(tip - nock);
    const Vector2 across{-along.y, along.x};
    for (const float side : {-0.12f, 0.12f}) {
        picture.Polygon({nock + along * 0.06f, nock - along * 0.04f + across * side,
                         nock + along * 0.22f + across * side, nock + along * 0.36f},
                        Palette::Red);
    }
    // The wider ink stroke goes first, and the narrower one over it leaves a dark rim. Both stop
    // 0.2 short of the tip, where the head, which starts 0.3 short, covers their ends.
    picture.Line({nock, tip - along * 0.2f}, 0.075f, PictureInk);
    picture.Line({nock, tip - along * 0.2f}, 0.04f, Palette::PaleWood);
    const Vector2 base = tip - along * 0.3f;
    // The ink head is larger than the steel one on every side. In the emblem its point reaches
    // 0.95 + 0.04 = 0.99, just inside the canvas.
    picture.Polygon({tip + along * 0.04f, base + across * 0.14f, base + along * 0.04f, base - across * 0.14f},
                    PictureInk);
    picture.Polygon(
        {tip, base + along * 0.04f + across * 0.09f, base + along * 0.07f, base + along * 0.04f - across * 0.09f},
        Palette::Steel);
}

void PaintEmblem(SpritePainter& emblem) {
    emblem.Disc({}, 0.9f, PictureInk);
    emblem.Disc({}, 0.87f, Palette::Gold);
    emblem.Disc({}, 0.8f, Palette::Pine);
    emblem.Glow({}, 0.8f, Palette::Grass.WithAlpha(0.6f));

    const Vector2 nock{-0.66f, 0};
    const std::vector<Vector2> limb{{-0.14f, 0.74f}, {-0.08f, 0.62f},  {0.12f, 0.5f},   {0.27f, 0.32f},
                                    {0.33f, 0.12f},  {0.31f, 0},       {0.33f, -0.12f}, {0.27f, -0.32f},
                                    {0.12f, -0.5f},  {-0.08f, -0.62f}, {-0.14f, -0.74f}};
    // The string bends at the same nock that the arrow gets below. It is drawn before the limb,
    // which then hides its two ends.
    emblem.Line({limb.front(), nock, limb.back()}, 0.022f, Palette::Linen);
    emblem.Line(limb, 0.13f, PictureInk);
    emblem.Line(limb, 0.085f, Palette::Gold);
    PaintArrow(emblem, nock, {0.95f, 0});
}

void PaintEnchantedArrow(SpritePainter& picture) {
    picture.Glow({0.3f, 0.3f}, 0.7f, Palette::Fire);
    picture.Polygon({{0.8f, 0.8f},
                     {0.2f, 0.68f},
                     {-0.2f, 0.4f},
                     {0.02f, 0.38f},
                     {-0.35f, -0.05f},
                     {-0.02f, 0.04f},
                     {-0.05f, -0.35f},
                     {0.38f, 0.02f},
                     {0.4f, -0.2f},
                     {0.68f, 0.2f}},
                    Palette::Fire);
    // The paler heart lies inside the flames, and both must come before the arrow, which would
    // otherwise vanish behind them.
    picture.Polygon({{0.74f, 0.74f}, {0.28f, 0.56f}, {0.04f, 0.04f}, {0.56f, 0.28f}}, Palette::Flame);
    PaintArrow(picture, {-0.75f, -0.75f}, {0.68f, 0.68f});

    const Vector2 frost{-0.55f, 0.5f};
    picture.Glow(frost, 0.42f, Palette::Ice.WithAlpha(0.6f));
    // Three lines through the centre make six arms. The spokes are each about 0.26 long and 60
    // degrees apart, so the crystal looks even.
    for (const Vector2& spoke : {Vector2{0, 0.26f}, Vector2{0.225f, 0.13f}, Vector2{0.225f, -0.13f}}) {
        picture.Line({frost - spoke, frost + spoke}, 0.06f, Palette::Snow);
    }
    const Vector2 shadow{0.52f, -0.56f};
    picture.Glow(shadow, 0.42f, Palette::DarkMagic);
    picture.Disc(shadow, 0.19f, Palette::Charcoal);
    picture.Arc(shadow, 0.2f, 20, 280, 0.06f, Palette::DarkMagic.Shaded(1.1f));
}

void PaintTarget(SpritePainter& target) {
    const Vector2 center{0.05f, 0.05f};
    target.Disc(center, 0.84f, PictureInk);
    float radius = 0.8f;
    // The discs run from the largest to the smallest, each leaving a ring of the last one: the
    // radii are 0.8, 0.645, 0.49, 0.335 and 0.18. The other way round, the straw would cover them
    // all.
    for (const Color& ring : {Palette::Straw, Palette::Linen, Palette::Blue, Palette::Red, Palette::Gold}) {
        target.Disc(center, radius, ring);
        radius -= 0.155f;
    }
    PaintArrow(target, {-0.82f, -0.82f}, center);
}

void PaintPlayArea(SpritePainter& picture) {
    std::vector<Vector2> floor;
    // Including 360 repeats the first point, which closes the outline when it is drawn as a line.
    // The oval spans -0.92 to -0.4 in height, so the figure's feet at -0.68 stand near its middle.
    for (float degrees = 0; degrees <= 360; degrees += 10) {
        floor.emplace_back(0.92f * std::cos(Radians(degrees)), 0.26f * std::sin(Radians(degrees)) - 0.66f);
    }
    picture.Polygon(floor, Palette::Grass.WithAlpha(0.45f));
    picture.Line(floor, 0.04f, Palette::Pine);

    picture.Disc({-0.1f, 0.62f}, 0.15f, PictureInk);
    picture.Line({{-0.1f, 0.34f}, {-0.1f, -0.1f}}, 0.22f, PictureInk);
    picture.Line({{-0.34f, -0.68f}, {-0.1f, -0.1f}, {0.14f, -0.68f}}, 0.13f, PictureInk);
    picture.Line({{-0.2f, 0.46f}, {-0.56f, 0.44f}, {-0.1f, 0.34f}, {0.52f, 0.42f}}, 0.1f, PictureInk);
    picture.Arc({0, 0.42f}, 0.54f, 35, 145, 0.06f, Palette::Wood);
    // The string's ends lie on the ends of the bow's arc: 0.54 * sin(35°) = 0.31 across and 0.42 +
    // 0.54 * cos(35°) = 0.86 up. A change to the arc must move them as well.
    picture.Line({{0.31f, 0.86f}, {-0.1f, 0.44f}, {0.31f, -0.02f}}, 0.018f, Palette::Wood);
}

void PaintController(SpritePainter& picture, bool hasTouchPad) {
    // Trigger and grip are drawn before the body, which covers their inner parts. The grip spans
    // -0.32 to -0.16 and the body begins at -0.23, so only the outer strip shows.
    picture.Line({ControllerSpots::Trigger + Vector2{-0.14f, 0.16f}, ControllerSpots::Trigger,
                  ControllerSpots::Trigger + Vector2{-0.03f, -0.14f}},
                 0.13f, Palette::Gold);
    picture.Box(ControllerSpots::Grip, {0.16f, 0.36f}, Palette::Gold, 0.07f);
    picture.Box({0, -0.3f}, {0.46f, 1.3f}, Palette::DarkIron, 0.22f);
    picture.Disc({0, 0.5f}, 0.47f, Palette::DarkIron);
    picture.Disc({0, 0.51f}, 0.41f, Palette::Iron);

    picture.Disc(ControllerSpots::Stick, hasTouchPad ? 0.2f : 0.17f, Palette::Charcoal);
    if (hasTouchPad) {
        picture.Ring(ControllerSpots::Stick, 0.17f, 0.04f, Palette::Gold);
    } else {
        picture.Disc(ControllerSpots::Stick, 0.11f, Palette::Gold);
    }
    picture.Disc(ControllerSpots::Button, 0.11f, Palette::Charcoal);
    picture.Disc(ControllerSpots::Button, 0.08f, Palette::Gold);
    picture.Box(ControllerSpots::Menu, {0.18f, 0.12f}, Palette::Charcoal, 0.05f);
    picture.Box(ControllerSpots::Menu, {0.13f, 0.07f}, Palette::Gold, 0.03f);
}

} // namespace

Sprite EmblemSprite() {
    static const Sprite sprite = PaintSprite(PaintEmblem, PicturePixels);
    return sprite;
}

Sprite EnchantedArrowSprite() {
    static const Sprite sprite = PaintSprite(PaintEnchantedArrow, PicturePixels);
    return sprite;
}

Sprite TargetSprite() {
    static const Sprite sprite = PaintSprite(PaintTarget, PicturePixels);
    return sprite;
}

Sprite PlayAreaSprite() {
    static const Sprite sprite = PaintSprite(PaintPlayArea, PicturePixels);
    return sprite;
}

Sprite ControllerSprite(bool hasTouchPad) {
    // The first call paints both versions, whichever is asked for. The lambdas fix the flag,
    // because the painter function gets nothing but the picture.
    static const Sprite stick =
        PaintSprite([](SpritePainter& picture) { PaintController(picture, false); }, PicturePixels);
    static const Sprite pad =
        PaintSprite([](SpritePainter& picture) { PaintController(picture, true); }, PicturePixels);
    return hasTouchPad ? pad : stick;
}

} // namespace Halvesk
