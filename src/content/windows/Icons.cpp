/*
 * Paints the interface's icons from strokes, discs and polygons on a canvas that reaches from
 * about -1 to 1 both ways, with y pointing up. Each public function asks Painted for the sprite of
 * one painting function, which is painted at the first request and kept. Later shapes cover
 * earlier ones, so the order of calls within a painter matters. Most shapes are white, and the
 * crossed-out variants reuse the plain painter.
 */
#include "content/windows/Icons.h"

#include "content/models/Palette.h"
#include "content/models/SpritePainter.h"

namespace Halvesk {

namespace {

constexpr Color White = Colors::White;

/// Each painting function has a sprite of its own, made once.
template <void (*Paint)(SpritePainter&)>
Sprite Painted() {
    // The painter is a template argument, so each one has a separate static here. Passed as an
    // ordinary parameter, all painters would share the first sprite made.
    static const Sprite sprite = PaintSprite(Paint);
    return sprite;
}

// Itself a painter once Paint is filled in, so Painted can keep the crossed-out sprite apart from
// the plain one. The stroke comes last, or the icon would cover it.
template <void (*Paint)(SpritePainter&)>
void StruckThrough(SpritePainter& icon) {
    Paint(icon);
    icon.Line({{-0.78f, 0.78f}, {0.78f, -0.78f}}, 0.17f, Color::Hex(0xFF5A48));
}

void PaintTick(SpritePainter& icon) {
    icon.Line({{-0.66f, 0}, {-0.2f, -0.5f}, {0.68f, 0.56f}}, 0.32f, White);
}

void PaintCross(SpritePainter& icon) {
    icon.Line({{-0.6f, -0.6f}, {0.6f, 0.6f}}, 0.3f, White);
    icon.Line({{-0.6f, 0.6f}, {0.6f, -0.6f}}, 0.3f, White);
}

// Direction must be 1 or -1. It mirrors x only: the tip is at 0.38 for 1 and at -0.38 for -1.
template <int Direction>
void PaintChevron(SpritePainter& icon) {
    icon.Line({{-0.3f * Direction, 0.68f}, {0.38f * Direction, 0}, {-0.3f * Direction, -0.68f}}, 0.34f, White);
}

void PaintArrowUp(SpritePainter& icon) {
    icon.Polygon({{0, 0.9f}, {0.85f, 0}, {0.35f, 0}, {0.35f, -0.8f}, {-0.35f, -0.8f}, {-0.35f, 0}, {-0.85f, 0}}, White);
}

void PaintBackspace(SpritePainter& icon) {
    // The outline repeats its first point at the end to close the shape.
    icon.Line({{-0.9f, 0}, {-0.4f, 0.58f}, {0.88f, 0.58f}, {0.88f, -0.58f}, {-0.4f, -0.58f}, {-0.9f, 0}}, 0.14f, White);
    icon.Line({{-0.1f, -0.26f}, {0.44f, 0.26f}}, 0.15f, White);
    icon.Line({{-0.1f, 0.26f}, {0.44f, -0.26f}}, 0.15f, White);
}

void PaintPadlock(SpritePainter& icon) {
    // Arc angles run clockwise from straight up, so -90 to 90 is the upper half.
    icon.Arc({0, 0.34f}, 0.42f, -90, 90, 0.2f, White);
    // The legs run down to 0, below the body's top edge at -0.38 + 0.5 = 0.12, so no gap shows
    // between them.
    icon.Line({{-0.42f, 0.34f}, {-0.42f, 0}}, 0.2f, White);
    icon.Line({{0.42f, 0.34f}, {0.42f, 0}}, 0.2f, White);
    icon.Box({0, -0.38f}, {1.4f, 1}, White, 0.16f);
    icon.Disc({0, -0.28f}, 0.15f, Palette::Charcoal);
    icon.Line({{0, -0.3f}, {0, -0.6f}}, 0.13f, Palette::Charcoal);
}

void PaintMicrophone(SpritePainter& icon) {
    icon.Box({0, 0.32f}, {0.6f, 1.16f}, White, 0.3f);
    // From 90 to 270 the arc passes through the bottom and forms the cradle. Its lowest point, at
    // 0.06 - 0.55 = -0.49, meets the stem within the stroke's thickness.
    icon.Arc({0, 0.06f}, 0.55f, 90, 270, 0.13f, White);
    icon.Line({{0, -0.52f}, {0, -0.84f}}, 0.13f, White);
    icon.Line({{-0.34f, -0.84f}, {0.34f, -0.84f}}, 0.13f, White);
}

void PaintSpeaker(SpritePainter& icon) {
    icon.Polygon({{-0.88f, 0.3f}, {-0.5f, 0.3f}, {0, 0.75f}, {0, -0.75f}, {-0.5f, -0.3f}, {-0.88f, -0.3f}}, White);
    // Both arcs are centred on 90, which points right, away from the cone.
    icon.Arc({0, 0}, 0.42f, 45, 135, 0.14f, White);
    icon.Arc({0, 0}, 0.78f, 42, 138, 0.14f, White);
}

void PaintVolley(SpritePainter& icon) {
    for (const float y : {-0.56f, 0.0f, 0.56f}) {
        // The middle arrow leads: its tip is at 0.94, and the outer two at 0.94 - 0.28 = 0.66.
        const float tip = 0.94f - std::abs(y) / 2;
        // The shaft ends 0.16 inside the head, which starts at tip - 0.46, so the two join without
        // a seam.
        icon.Line({{tip - 1.5f, y}, {tip - 0.3f, y}}, 0.13f, White);
        icon.Polygon({{tip, y}, {tip - 0.46f, y + 0.24f}, {tip - 0.46f, y - 0.24f}}, White);
    }
}

void PaintCoin(SpritePainter& icon) {
    // Painted from the outside in. The smaller gold disc leaves a darker rim 0.12 wide.
    icon.Disc({}, 0.94f, Palette::Bronze.Shaded(0.8f));
    icon.Disc({}, 0.82f, Palette::Gold);
    icon.Ring({}, 0.62f, 0.08f, Palette::Bronze);
    icon.Polygon({{0, 0.42f}, {0.3f, 0}, {0, -0.42f}, {-0.3f, 0}}, Palette::Bronze);
}

/// The ribbon's tails behind, the disc with its rim and a star, in greys that the metal's tint darkens.
void PaintMedal(SpritePainter& icon) {
    const Color ribbon = White.Shaded(0.55f);
    icon.Polygon({{-0.62f, 0.96f}, {-0.3f, 0.96f}, {0.12f, 0.1f}, {-0.2f, 0.1f}}, ribbon);
    icon.Polygon({{0.62f, 0.96f}, {0.3f, 0.96f}, {-0.12f, 0.1f}, {0.2f, 0.1f}}, ribbon);
    icon.Disc({0, -0.3f}, 0.66f, White.Shaded(0.72f));
    icon.Disc({0, -0.3f}, 0.56f, White);
    std::vector<Vector2> star;
    for (int point = 0; point < 10; ++point) {
        const float angle = Radians(36.0f * static_cast<float>(point));
        // Even points are the star's tips and odd ones its notches. Point 0 lies straight up at y
        // = -0.3 + 0.36 = 0.06, and point 5 is the notch at the bottom, at -0.45. The -0.3 centres
        // the star on the disc.
        const float reach = point % 2 == 0 ? 0.36f : 0.15f;
        star.push_back({std::sin(angle) * reach, -0.3f + std::cos(angle) * reach});
    }
    icon.Polygon(star, White.Shaded(0.72f));
}

} // namespace

Sprite Icons::Tick() {
    return Painted<PaintTick>();
}

Sprite Icons::Cross() {
    return Painted<PaintCross>();
}

// Both arrows come from one chevron, but each direction is a separate instance and so has its own
// sprite.
Sprite Icons::ArrowLeft() {
    return Painted<PaintChevron<-1>>();
}

Sprite Icons::ArrowRight() {
    return Painted<PaintChevron<1>>();
}

Sprite Icons::ArrowUp() {
    return Painted<PaintArrowUp>();
}

Sprite Icons::Backspace() {
    return Painted<PaintBackspace>();
}

Sprite Icons::Padlock() {
    return Painted<PaintPadlock>();
}

Sprite Icons::Microphone() {
    return Painted<PaintMicrophone>();
}

Sprite Icons::MicrophoneOff() {
    return Painted<StruckThrough<PaintMicrophone>>();
}

Sprite Icons::Speaker() {
    return Painted<PaintSpeaker>();
}

Sprite Icons::SpeakerOff() {
    return Painted<StruckThrough<PaintSpeaker>>();
}

Sprite Icons::FastShooting() {
    return Painted<PaintVolley>();
}

// The locked state is the volley struck through, not the padlock.
Sprite Icons::FastShootingLocked() {
    return Painted<StruckThrough<PaintVolley>>();
}

Sprite Icons::Coin() {
    return Painted<PaintCoin>();
}

Sprite Icons::Medal() {
    return Painted<PaintMedal>();
}

} // namespace Halvesk
