/*
 * Holds the GLSL for drawing meshes into the shadow map and into the picture. Both vertex shaders
 * begin with the same placing text, so a mesh and its shadow bend and sway alike. They use names
 * such as time, eye and ToLinear without declaring them, so they compile only behind text that
 * does. The picture's fragment shader picks its shading by number and takes light from the
 * lightmap, if there is one, or else from the sun, sky and lamps. Its result is multiplied by
 * alpha, and an additive one writes alpha 0, so the blending must expect premultiplied colour.
 */
#include "backends/opengl/Shaders.h"

// Both vertex shaders place a vertex in the same way. `instances` mirrors MeshInstance and `poses` mirrors PoseRows.
#define PLACE_VERTEX                                                                                                   \
    R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish; // glow, shine, sway, tint
layout(location = 5) in float bone;

uniform samplerBuffer instances;
uniform samplerBuffer poses;
uniform int firstInstance;

vec4 InstanceRow(int row) {
    return texelFetch(instances, (firstInstance + gl_InstanceID) * 3 + row);
}

mat4x3 BonePose() {
    int row = int(InstanceRow(1).x + bone) * 3;
    return transpose(mat3x4(texelFetch(poses, row), texelFetch(poses, row + 1), texelFetch(poses, row + 2)));
}

vec3 Place(mat4x3 pose) {
    vec3 place = pose * vec4(position, 1.0);
    float gust = time * 1.7 + place.x * 0.35 + place.z * 0.27;
    return place + finish.z * 0.35 * vec3(sin(gust), 0.2 * sin(gust * 1.9), sin(gust * 1.3 + place.y * 0.6));
}
)glsl"

namespace Halvesk::Shaders {

// An instance takes three texels, and gl_InstanceID starts at 0 in each draw, so firstInstance
// must be added: with 10 and instance 2, the rows are texels 36 to 38. The x of the second row is
// the mesh's first pose and the vertex's bone is added to it: 4 and bone 2 give pose 6, texels 18
// to 20. The transpose turns those three rows into a matrix whose last column is the bone's place.
// The swelling of outlines is not applied here, so an outline's hull would cast the shadow of the
// unswollen shape.
const char* const ShadowVertex = PLACE_VERTEX R"glsl(
void main() {
    gl_Position = worldToShadow * vec4(Place(BonePose()), 1.0);
}
)glsl";

// Empty because the shadow map needs depth alone, which the rasterizer supplies without any output
// from here. No picture or alpha is looked at, so a see-through part of a mesh that is drawn with
// this shader casts as full a shadow as a solid one.
const char* const ShadowFragment = R"glsl(
void main() {}
)glsl";

// A scale of (2, 1, 1) gives cofactors (1, 2, 2), so the normal (1, 1, 0) becomes (1, 2, 0), still
// at right angles to the surface, whose edge (1, -1, 0) became (2, -1, 0). The two tiny constants
// guard against dividing by zero, for a vertex with no normal and for one lying exactly on its
// bone. The fourth part of `finish` says how far the instance's tint colours a vertex: at 0 it
// keeps its own colour. `look` is flat, so a triangle takes its glow and shine from a single
// vertex.
const char* const MeshVertex = PLACE_VERTEX R"glsl(
layout(location = 6) in vec2 lightmapUv;
out vec2 bakedUv;
centroid out vec3 place;
centroid out vec3 facing;
centroid out vec4 paint;
out vec2 pictureUv;
flat out vec4 look; // glow, shine, ice, rim
flat out vec3 materialColor;

void main() {
    mat4x3 pose = BonePose();
    vec4 tint = InstanceRow(0);
    vec4 effects = InstanceRow(1);

    // The cofactors carry a normal through any scale; the determinant's sign undoes a mirror.
    mat3 cofactors = mat3(cross(pose[1], pose[2]), cross(pose[2], pose[0]), cross(pose[0], pose[1]));
    facing = cofactors * normal * sign(dot(pose[0], cofactors[0]));
    facing /= max(length(facing), 1e-20);
    place = Place(pose);
    vec4 offsets = InstanceRow(2);
    // An outline's hull swells away from each bone by a share of its distance, and so by the same few pixels at any
    // range. Moving by the place alone keeps the corners that faces share together, whatever their normals.
    place += normalize(place - pose[3] + vec3(1e-6)) * offsets.z * length(eye - place);
    paint = vec4(ToLinear(color.rgb * mix(vec3(1.0), tint.rgb, finish.w)), color.a * tint.a);
    pictureUv = uv + offsets.xy;
    bakedUv = lightmapUv;
    materialColor = tint.rgb;
    look = vec4(finish.x + effects.z, finish.y, effects.y, effects.w);
    gl_Position = worldToClip * vec4(place, 1.0);
}
)glsl";

// The shadings are numbered as in Shading.
const char* const MeshFragment = R"glsl(
const int Unlit = 1;
const int Water = 2;
const int Silhouette = 3;

uniform sampler2D picture;
uniform sampler2DShadow shadows;
uniform sampler2D solidDepth;
uniform int shading;
uniform bool hasPicture;
uniform bool isAdditive;
uniform sampler2D lightmap;
uniform bool hasLightmap;

centroid in vec3 place;
centroid in vec3 facing;
centroid in vec4 paint;
in vec2 pictureUv;
in vec2 bakedUv;
flat in vec4 look;
flat in vec3 materialColor;
out vec4 result;

float Sunlight(vec3 normal) {
    vec3 spot = (worldToShadow * vec4(place + normal * 1.1 * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    vec2 tap = 0.7 / vec2(textureSize(shadows, 0));
    float light = texture(shadows, spot + vec3(tap.x, tap.y * 0.4, 0)) + texture(shadows, spot - vec3(tap.x, tap.y * 0.4, 0)) +
                  texture(shadows, spot + vec3(-tap.x * 0.4, tap.y, 0)) + texture(shadows, spot - vec3(-tap.x * 0.4, tap.y, 0));
    vec3 outwards = abs(spot - 0.5);
    return mix(light * 0.25, 1.0, smoothstep(0.46, 0.5, max(outwards.x, max(outwards.y, outwards.z))));
}

vec3 Lamplight(vec3 normal) {
    vec3 light = vec3(0.0);
    for (int lamp = 0; lamp < int(lightCount); ++lamp) {
        vec3 toLamp = lightPlaces[lamp].xyz - place;
        float distance = max(length(toLamp), 0.001);
        float reach = max(1.0 - distance / lightPlaces[lamp].w, 0.0);
        light += lightColors[lamp].rgb * reach * reach * max(dot(normal, toLamp / distance) * 0.7 + 0.3, 0.0);
    }
    return light;
}

vec3 Lit(vec3 albedo, vec3 normal, vec3 toEye, float shine) {
    float sun = Sunlight(normal) * sqrt(max(dot(normal, toSun), 0.0));
    // The side term keeps the faces of a shaded shape apart.
    vec3 ambient = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) * (1.0 + 0.18 * dot(normal.xz, vec2(toSun.z, -toSun.x)));
    vec3 color = albedo * (sunColor * sun + ambient + Lamplight(normal));
    float glint = pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 36.0);
    return color + shine * (sunColor * sun * glint * 0.8 + albedo * 0.3 * SkyColor(reflect(-toEye, normal)));
}

vec4 WaterSurface(vec4 color, vec3 toEye) {
    vec2 drift = place.xz * 0.45 + pictureUv;
    vec2 ripple = vec2(Noise(drift + time * 0.5), Noise(drift * 1.3 - time * 0.4 + 9.0)) - 0.5;
    // Ripples smaller than a pixel would only sparkle.
    float calm = smoothstep(0.15, 0.9, length(fwidth(drift)));
    ripple *= IsSwitchedOn(DistortOff) ? 0.0 : 1.0 - 0.85 * calm;
    vec3 normal = normalize(facing + vec3(ripple.x, 0.0, ripple.y) * 0.22);
    float depth = (ViewDepth(texture(solidDepth, gl_FragCoord.xy * pixelSize).r) - ViewDepth(gl_FragCoord.z)) *
                  max(toEye.y, 0.15);
    float mirror = pow(1.0 - max(dot(normal, toEye), 0.0), 4.0);
    vec3 water = mix(Lit(color.rgb, normal, toEye, 0.0), SkyColor(reflect(-toEye, normal)), 0.1 + 0.5 * mirror);
    water += sunColor * Sunlight(normal) * smoothstep(0.994, 0.998, dot(normal, normalize(toSun + toEye)));
    float foam = 1.0 - smoothstep(0.12, 0.2, depth + ripple.x * 0.3);
    foam = max(foam, 0.3 * smoothstep(0.03, 0.0, abs(ripple.x + ripple.y - 0.42)));
    return vec4(mix(water, Lit(vec3(0.85), normal, toEye, 0.0), foam * 0.7),
                color.a * max(mix(0.5, 0.95, smoothstep(0.0, 1.6, depth)), foam * 0.8));
}

void main() {
    vec4 color = paint;
    if (hasPicture) {
        vec4 texel = texture(picture, pictureUv);
        color *= vec4(ToLinear(texel.rgb), texel.a);
    }
    float distance = length(eye - place);
    vec3 toEye = (eye - place) / distance;
    vec3 normal = normalize(gl_FrontFacing ? facing : -facing);
    float grazing = pow(1.0 - min(abs(dot(normal, toEye)), 1.0), 2.0);

    vec3 shown;
    float fog = FogAmount(distance);
    if (shading == Unlit || shading == Silhouette) {
        shown = shading == Unlit ? pow(color.rgb, vec3(1.0 / 2.2)) : materialColor;
    } else {
        if (shading == Water) {
            color = WaterSurface(color, toEye);
        } else {
            float ice = clamp(look.z, 0.0, 1.0);
            vec3 frost = vec3(0.32, 0.62, 0.9) * (0.7 + dot(color.rgb, vec3(0.5))) + grazing * 0.4;
            vec3 albedo = mix(color.rgb, frost, ice * 0.9);
            // Baked light stands in for the sun's, the sky's and the lamps'.
            vec3 lit = hasLightmap ? albedo * ToLinear(texture(lightmap, bakedUv).rgb)
                                   : Lit(albedo, normal, toEye, max(look.y, ice));
            color.rgb = mix(lit, albedo * 1.5, min(look.x + ice * 0.2, 1.0));
        }
        shown = ToDisplay(mix(color.rgb, HazeColor(-toEye), isAdditive ? 0.0 : fog));
    }
    shown += look.w * grazing * 0.4;
    float alpha = clamp(color.a * (1.0 + look.w * (grazing * 2.5 - 0.5)), 0.0, 1.0);
    result = vec4(shown * alpha, isAdditive ? 0.0 : alpha);
}
)glsl";

} // namespace Halvesk::Shaders

#undef PLACE_VERTEX
