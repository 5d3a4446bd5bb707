#include "backends/opengl/Shaders.h"

namespace Halvesk::Shaders {

// Each instance is a quad of DrawList::quadRecords: four corners of `quadCorners`, words that mirror QuadVertex; a
// particle of `particles`, words that mirror ParticleQuad; or the stretch of a ribbon between two points of
// `ribbonPoints`, words that mirror RibbonPoint. The corners of the last two are made here.
const char* const QuadVertex = R"glsl(
uniform usamplerBuffer quadCorners;
uniform usamplerBuffer particles;
uniform usamplerBuffer ribbonPoints;
uniform usamplerBuffer quadRecords;
uniform int firstRecord;
// Between the eyes: particles face it.
uniform vec3 viewpoint;

const uint ParticleRecord = 0x80000000u;
const uint RibbonRecord = 0x40000000u;
const int CornerWords = 11;
const int ParticleWords = 12;
const int RibbonPointWords = 9;
const int Ribbon = 3;

out vec2 at;
centroid out vec4 paint;
flat out vec4 detail;
flat out int kind;
flat out float glow;
out float fog;

uint Word(usamplerBuffer words, int index) {
    return texelFetch(words, index).r;
}

float Number(usamplerBuffer words, int index) {
    return uintBitsToFloat(Word(words, index));
}

vec3 Point(usamplerBuffer words, int index) {
    return vec3(Number(words, index), Number(words, index + 1), Number(words, index + 2));
}

uint Byte(uint word, int byte) {
    return (word >> (8 * byte)) & 0xFFu;
}

vec4 Colour(uint word) {
    return vec4(Byte(word, 0), Byte(word, 1), Byte(word, 2), Byte(word, 3)) / 255.0;
}

vec3 Direction(vec3 vector) {
    float size = length(vector);
    return size > 0.00001 ? vector / size : vec3(0.0);
}

vec3 ParticleCorner(int first, vec2 corner) {
    vec3 center = Point(particles, first);
    float halfSize = Number(particles, first + 3);
    vec3 streak = Point(particles, first + 4);
    float angle = Number(particles, first + 7);
    uint flags = Word(particles, first + 11);
    bool isFlat = Byte(flags, 2) != 0u;
    bool isStretched = Byte(flags, 3) != 0u;

    vec3 normal = isFlat ? vec3(0.0, 1.0, 0.0) : Direction(viewpoint - center);
    vec3 towards = isStretched ? streak : (isFlat ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0));
    vec3 up = Direction(towards - normal * dot(towards, normal));
    if (!isStretched) {
        up = up * cos(angle) + cross(normal, up) * sin(angle);
    }
    vec3 across = cross(normal, up) * halfSize;
    vec3 along = up * (halfSize + length(streak));
    return center + across * corner.x + along * corner.y;
}

// A ribbon's quad runs from the point before to this one: its first two corners are there.
vec3 RibbonCorner(int point, int cornerStep) {
    int first = (cornerStep < 2 ? point - 1 : point) * RibbonPointWords;
    vec3 position = Point(ribbonPoints, first);
    vec3 heading = Point(ribbonPoints, first + 4);
    vec3 side = Direction(cross(heading, viewpoint - position)) * Number(ribbonPoints, first + 3);
    bool isAgainst = cornerStep == 0 || cornerStep == 3;
    at = vec2(0.0, isAgainst ? -1.0 : 1.0);
    paint = Colour(Word(ribbonPoints, first + 7));
    glow = float(Byte(Word(ribbonPoints, first + 8), 0)) / 255.0;
    return isAgainst ? position - side : position + side;
}

void main() {
    const int Steps[6] = int[6](0, 1, 2, 0, 2, 3);
    const vec2 ParticleCorners[4] = vec2[4](vec2(-1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0), vec2(1.0, -1.0));
    uint record = Word(quadRecords, firstRecord + gl_InstanceID);
    int cornerStep = Steps[gl_VertexID];
    vec3 position;
    uint kindAndGlow;
    if ((record & RibbonRecord) != 0u) {
        position = RibbonCorner(int(record & ~RibbonRecord), cornerStep);
        detail = vec4(0.0);
        kind = Ribbon;
        fog = FogAmount(distance(eye, position));
        gl_Position = worldToClip * vec4(position, 1.0);
        return;
    }
    if ((record & ParticleRecord) != 0u) {
        int first = int(record & ~ParticleRecord) * ParticleWords;
        at = ParticleCorners[cornerStep];
        position = ParticleCorner(first, at);
        paint = Colour(Word(particles, first + 8));
        detail = vec4(Number(particles, first + 9), Number(particles, first + 10), 0.0, 0.0);
        kindAndGlow = Word(particles, first + 11);
    } else {
        int first = (int(record) + cornerStep) * CornerWords;
        position = Point(quadCorners, first);
        at = vec2(Number(quadCorners, first + 3), Number(quadCorners, first + 4));
        paint = Colour(Word(quadCorners, first + 5));
        detail = vec4(Number(quadCorners, first + 6), Number(quadCorners, first + 7), Number(quadCorners, first + 8),
                      Number(quadCorners, first + 9));
        kindAndGlow = Word(quadCorners, first + 10);
    }
    kind = int(Byte(kindAndGlow, 0));
    glow = float(Byte(kindAndGlow, 1)) / 255.0;
    fog = FogAmount(distance(eye, position));
    gl_Position = worldToClip * vec4(position, 1.0);
}
)glsl";

// The kinds are numbered as in QuadKind, which also says what `detail` holds for each.
const char* const QuadFragment = R"glsl(
const int Panel = 0;
const int Picture = 1;
const int Glyph = 2;
const int Ribbon = 3;
const int Soft = 4;
const int Cloud = 5;
const int Disc = 6;
const int Ring = 7;
const int Star = 8;
const float LetterEdge = 0.5;

uniform sampler2D picture;
uniform sampler2D glyphs;
uniform sampler2D solidDepth;

in vec2 at;
centroid in vec4 paint;
flat in vec4 detail;
flat in int kind;
flat in float glow;
in float fog;
out vec4 result;

// How much of the pixel lies inside a shape, from the distance to its edge (positive inside).
float Coverage(float inside, float pixel) {
    return clamp(inside / max(pixel, 1e-6) + 0.5, 0.0, 1.0);
}

float PanelCoverage(float pixel) {
    vec2 corner = abs(at) - detail.xy + detail.z;
    float inside = detail.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float hole = detail.w > 0.0 ? Coverage(inside - detail.w, pixel) : 0.0;
    return Coverage(inside, pixel) - hole;
}

// Four samples a pixel keep small text from sparkling.
float GlyphCoverage(float edge, vec2 alongX, vec2 alongY) {
    float pixel = 0.4 * (length(alongX) + length(alongY)) * float(textureSize(glyphs, 0).x) * detail.y;
    float sum = 0.0;
    for (int tap = 0; tap < 4; ++tap) {
        vec2 offset = vec2(tap & 1, tap >> 1) * 0.5 - 0.25;
        float field = textureLod(glyphs, at + alongX * offset.x + alongY * offset.y, 0.0).r;
        sum += Coverage(field - edge, min(pixel, 2.0 * edge));
    }
    return sum * 0.25;
}

float ParticleCoverage(float pixel) {
    float radius = length(at);
    switch (kind) {
    case Soft: return pow(max(1.0 - radius * radius, 0.0), 2.5);
    case Cloud: return smoothstep(1.0, 0.45, radius + 0.45 * Noise(at * 2.2 + detail.y));
    case Disc: return Coverage(0.95 - radius, pixel);
    case Ring: return smoothstep(0.16, 0.0, abs(radius - 0.82));
    case Star: return smoothstep(1.0, 0.7, sqrt(abs(at.x)) + sqrt(abs(at.y)));
    default: return Coverage(0.95 - abs(at.x) * 1.6 - abs(at.y), pixel * 2.0);
    }
}

void main() {
    vec2 alongX = dFdx(at);
    vec2 alongY = dFdy(at);
    float pixel = 0.5 * (length(alongX) + length(alongY));
    vec4 color = paint;
    if (kind == Panel) {
        color.a *= PanelCoverage(pixel);
    } else if (kind == Picture) {
        color *= textureGrad(picture, at, alongX * 0.7, alongY * 0.7);
    } else if (kind == Glyph) {
        float coverage = GlyphCoverage(detail.x, alongX, alongY);
        // An outline is a swollen letter. Once it fades it is made hollow, or it would darken the letter above it.
        if (detail.x < LetterEdge && color.a < 1.0) {
            coverage -= GlyphCoverage(LetterEdge, alongX, alongY) * (1.0 - pow(color.a, 4.0));
        }
        color.a *= max(coverage, 0.0);
    } else if (kind == Ribbon) {
        color.a *= smoothstep(1.0, 0.4, abs(at.y));
    } else {
        float gap = ViewDepth(textureLod(solidDepth, gl_FragCoord.xy * pixelSize, 0.0).r) - ViewDepth(gl_FragCoord.z);
        color.a *= ParticleCoverage(pixel) * clamp(gap / detail.x, 0.0, 1.0) * (1.0 - fog);
    }
    result = vec4(color.rgb * color.a, color.a * (1.0 - glow));
}
)glsl";

} // namespace Halvesk::Shaders
