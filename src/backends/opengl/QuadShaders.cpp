#include "backends/opengl/Shaders.h"

namespace Halvesk::Shaders {

// The inputs mirror QuadVertex.
const char* const QuadVertex = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 details;
layout(location = 4) in vec2 kindAndGlow;

out vec2 at;
centroid out vec4 paint;
flat out vec4 detail;
flat out int kind;
flat out float glow;
out float fog;

void main() {
    at = uv;
    paint = color;
    detail = details;
    kind = int(kindAndGlow.x);
    glow = kindAndGlow.y / 255.0;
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
