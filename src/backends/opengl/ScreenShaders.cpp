/*
 * Holds the GLSL that every shader starts with and the two passes that cover the whole view: the
 * sky and the finishing pass. The prelude carries the #version line, so it has to stand first, and
 * the other strings use its block and functions without declaring them. Light is summed in linear
 * values and leaves through ToDisplay, which keeps values up to 0.7 and squeezes the rest below
 * 1.0 before the 2.2 curve: 1.0 becomes 0.89, then 0.95. The finishing pass reads such display
 * values back from the picture.
 */
#include "backends/opengl/Shaders.h"

namespace Halvesk::Shaders {

// The block mirrors FrameUniforms.
const char* const Prelude = R"glsl(#version 330 core
const int MaxLights = 8;

layout(std140) uniform Frame {
    mat4 worldToClip;
    mat4 clipToDirection;
    mat4 worldToShadow;
    vec3 eye;           float time;
    vec3 toSun;         float shadowTexel;
    vec3 sunColor;      float skyExposure;
    vec3 skyLight;      float cloudCover;
    vec3 groundLight;   float fogStart;
    vec3 zenithColor;   float fogDensity;
    vec3 horizonColor;  float nearPlane;
    vec3 cloudColor;    float farPlane;
    vec2 pixelSize;     float lightCount;  float keywords;
    vec4 lightPlaces[MaxLights];
    vec4 lightColors[MaxLights];
};

// The shader switches of ShaderKeywords, by their bit.
bool IsSwitchedOn(int bit) {
    return mod(floor(keywords / exp2(float(bit))), 2.0) >= 1.0;
}
const int DistortOff = 0;

vec3 ToLinear(vec3 color) {
    return pow(color, vec3(2.2));
}

// Rolls bright light off gently instead of clipping it.
vec3 ToDisplay(vec3 light) {
    const float knee = 0.7;
    vec3 excess = max(light - knee, 0.0);
    vec3 rolled = min(light, knee) + (1.0 - knee) * (1.0 - exp(-excess / (1.0 - knee)));
    return pow(max(rolled, 0.0), vec3(1.0 / 2.2));
}

// Far things fade to this, so they melt into the sky.
vec3 HazeColor(vec3 direction) {
    float towardsSun = max(dot(direction, toSun), 0.0);
    return (horizonColor + sunColor * 0.2 * pow(towardsSun, 6.0)) * skyExposure;
}

vec3 SkyColor(vec3 direction) {
    float height = 1.0 - exp(-3.6 * max(direction.y, 0.0));
    return mix(HazeColor(direction), zenithColor * skyExposure, height);
}

float FogAmount(float distance) {
    return 1.0 - exp(-max(distance - fogStart, 0.0) * fogDensity);
}

// A depth buffer's value as a distance along the view.
float ViewDepth(float depth) {
    return nearPlane * farPlane / (farPlane - depth * (farPlane - nearPlane));
}

float Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

float Noise(vec2 place) {
    vec2 cell = floor(place);
    vec2 blend = smoothstep(0.0, 1.0, fract(place));
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), blend.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), blend.x), blend.y);
}
)glsl";

// Makes its corners from gl_VertexID alone: 0, 1 and 2 give screen (0, 0), (2, 0) and (0, 2),
// which are (-1, -1), (3, -1) and (-1, 3) in clip space. The visible part has screen from 0 to 1,
// so it doubles as a texture coordinate.
const char* const ScreenVertex = R"glsl(
out vec2 screen;

void main() {
    screen = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(screen * 2.0 - 1.0, 1.0, 1.0);
}
)glsl";

// The noise weights add up to 1, so thickness stays between 0 and 1, and a cloudCover from 0 to 1
// moves the edge where a cloud begins from 0.8 down to 0.3. Adding 0.22 keeps the division finite
// at the horizon. A cloud is brighter where a second sample towards the sun is thinner. The dither
// of up to half an 8-bit step breaks up bands in the gradient.
const char* const SkyFragment = R"glsl(
in vec2 screen;
out vec4 result;

float CloudThickness(vec2 place) {
    return Noise(place) * 0.56 + Noise(place * 2.3 + 7.0) * 0.27 + Noise(place * 5.1) * 0.12 + Noise(place * 12.0) * 0.05;
}

void main() {
    vec4 ray = clipToDirection * vec4(screen * 2.0 - 1.0, 0.0, 1.0);
    vec3 direction = normalize(ray.xyz);
    float towardsSun = max(dot(direction, toSun), 0.0);

    vec3 color = SkyColor(direction);
    color += sunColor * (0.3 * pow(towardsSun, 90.0) + 3.0 * smoothstep(0.9990, 0.9993, towardsSun));

    vec2 place = direction.xz / (abs(direction.y) + 0.22) * 1.7 + vec2(time * 0.008, 3.0);
    float thickness = CloudThickness(place);
    float edge = 0.8 - 0.5 * cloudCover;
    float cloud = smoothstep(edge, edge + 0.05, thickness) * smoothstep(0.02, 0.2, direction.y);
    float sunward = smoothstep(-0.05, 0.06, thickness - CloudThickness(place + toSun.xz * 0.16));
    vec3 shaded = mix(cloudColor * 0.8, zenithColor, 0.25);
    color = mix(color, mix(shaded, cloudColor * 1.15, sunward) * skyExposure, cloud * 0.9);

    float dither = (Hash(gl_FragCoord.xy) - 0.5) / 255.0;
    result = vec4(ToDisplay(color) + dither, 1.0);
}
)glsl";

// The blur averages 24 samples: the one in the middle, taken first, and 23 on a spiral whose
// square-root radius spreads them evenly over a disc. Grey comes before the wash, so the wash
// keeps its colour. A wash alpha of 0.6 counts as 0.3 in the middle and 0.6 at the rim. The
// conversion to linear light comes last, as the mixing before it works on display values.
const char* const FinishFragment = R"glsl(
uniform sampler2D picture;
uniform float blur;
uniform float grayscale;
uniform vec4 wash;
uniform bool isLinear;
in vec2 screen;
out vec4 result;

const int BlurTaps = 24;
const float GoldenAngle = 2.39996;

void main() {
    vec3 color = texture(picture, screen).rgb;
    if (blur > 0.0) {
        vec2 reach = blur * 0.025 * vec2(pixelSize.x / pixelSize.y, 1.0);
        for (int tap = 1; tap < BlurTaps; ++tap) {
            float angle = float(tap) * GoldenAngle;
            vec2 offset = vec2(cos(angle), sin(angle)) * sqrt(float(tap) / float(BlurTaps));
            color += texture(picture, screen + offset * reach).rgb;
        }
        color /= float(BlurTaps);
    }
    // The picture holds display values, so its brightness is weighed in linear light and written back as one.
    float luminance = dot(ToLinear(color), vec3(0.2126, 0.7152, 0.0722));
    color = mix(color, vec3(pow(luminance, 1.0 / 2.2)), grayscale);
    float rim = smoothstep(0.1, 0.7, distance(screen, vec2(0.5)));
    color = mix(color, wash.rgb, min(wash.a * mix(0.5, 1.0, rim), 1.0));
    result = vec4(isLinear ? ToLinear(color) : color, 1.0);
}
)glsl";

} // namespace Halvesk::Shaders
