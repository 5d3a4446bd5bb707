/*
 * Turns the scene's drawables into sorted, batched draw calls for one picture. Build clears the
 * lists, takes over the lens, atmosphere and eyes, and lets each drawable in the culling mask add
 * its meshes, quads, particles and ribbons through the Add and Begin methods. These only stage
 * entries; the batching afterwards writes the calls together with the instances and quad records
 * that their ranges point into. Shadows and solids are grouped by state to get few calls, while
 * blended things are sorted by distance and merge only with their neighbours.
 */
#include "platform/rendering/DrawList.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/Drawable.h"
#include "platform/rendering/GraphicsQuality.h"
#include "platform/rendering/ShaderKeywords.h"
#include "platform/system/Prefetch.h"

#include <tuple>

namespace Halvesk {
namespace {

/// The sky and the finishing pass.
constexpr int FullViewPasses = 2;
/// How far filtering may spread a shadow's edge.
constexpr float ShadowBlur = 0.5f;

const Texture* TextureOf(const DrawCall& call) {
    return call.sprite ? call.sprite->get() : nullptr;
}

} // namespace

// The meshes and textures themselves are compared, not the handles in the components, so that
// components sharing a mesh can share a call. The small fields sit 8 bits apart in the last
// number: slot 1 on a mirrored mesh gives 1 << 40 | 1 << 8 from those two.
DrawList::State DrawList::State::Of(const DrawCall& call) {
    const auto field = [](auto value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
    return {reinterpret_cast<std::uintptr_t>(call.mesh ? call.mesh->get() : nullptr),
            reinterpret_cast<std::uintptr_t>(TextureOf(call)),
            reinterpret_cast<std::uintptr_t>(call.lightmap ? call.lightmap->get() : nullptr),
            field(call.slot, 40) | field(call.shading, 32) | field(call.blending, 24) | field(call.faces, 16) |
                field(call.isMirrored, 8) | field(call.isOnTop, 0)};
}

Lens Lens::Of(const Camera* camera) {
    if (!camera) {
        // With an empty mask, no drawable passes the layer test in Build.
        return {.cullingMask = 0, .background = Colors::Black};
    }
    Lens lens{camera->nearPlane, camera->farPlane, camera->cullingMask, camera->background};
    lens.camera = camera;
    if (const Ref<ViewBlur> blur = camera->Get<ViewBlur>(); blur && blur->IsEnabled()) {
        lens.blur = Clamp01(blur->spread);
    }
    if (const Ref<GrayscaleImageEffect> gray = camera->Get<GrayscaleImageEffect>(); gray && gray->IsEnabled()) {
        lens.grayscale = Clamp01(gray->amount);
    }
    if (const Ref<ViewOverlay> overlay = camera->Get<ViewOverlay>(); overlay && overlay->IsEnabled()) {
        lens.wash = overlay->color;
        // Half of FullIntensity halves the alpha: 0.85 at an intensity of 2 becomes 0.425.
        lens.wash.a *= Clamp01(overlay->intensity / ViewOverlay::FullIntensity);
    }
    return lens;
}

void DrawList::Build(std::span<const Eye> newEyes, const Lens& newLens) {
    Clear();
    lens = newLens;
    atmosphere = Atmosphere::Current();
    // Shadows projects onto this direction with a plain dot product, which is right only for a
    // length of one. The copy is changed, not the settings it came from.
    atmosphere.toSun = Normalized(atmosphere.toSun);
    shaderKeywords = ShaderKeywords::ShaderBits();
    plainFiguresBeyond = GraphicsQuality::Current().plainFiguresBeyond;
    Look(newEyes);

    // Each drawable is asked through its object for its layer, and a crowd's are more than the cache keeps between
    // frames: the drawables are asked for two steps before their objects.
    constexpr std::size_t Ahead = 4;
    const std::span<Drawable* const> drawables = Drawable::All();
    for (std::size_t i = 0; i < drawables.size(); ++i) {
        if (i + 2 * Ahead < drawables.size()) {
            Prefetch(drawables[i + 2 * Ahead]);
        }
        if (i + Ahead < drawables.size()) {
            drawables[i + Ahead]->Object().PrefetchPlacement();
        }
        if (const Drawable* drawable = drawables[i]; lens.cullingMask >> drawable->Object().Layer() & 1) {
            drawable->Draw(*this);
        }
    }

    BatchByState(shadowEntries, shadowCalls);
    BatchByState(solidEntries, solidCalls);
    BatchByDistance();
    KeepStrongestLamps();
}

int DrawList::DrawCallCount() const {
    return static_cast<int>(shadowCalls.size() + solidCalls.size() + blendedCalls.size()) + FullViewPasses;
}

// The count in a call is of instances or of quads, and a quad is two triangles, or 6 indices: 10
// quads alone give 60 / 3 + 2 = 22.
int DrawList::TriangleCount() const {
    std::uint32_t indices = 0;
    for (const auto* calls : {&shadowCalls, &solidCalls, &blendedCalls}) {
        for (const DrawCall& call : *calls) {
            indices += call.count * (call.mesh ? (*call.mesh)->sections[call.slot].indexCount : 6);
        }
    }
    return static_cast<int>(indices / 3) + FullViewPasses;
}

// The sides face inwards, so a ball is out only when it lies wholly behind one of them: with a
// radius of 1, a centre 0.5 behind a side still passes. One eye that sees it is enough.
bool DrawList::Sees(const Vector3& center, float radius) const {
    const auto isInside = [&](const Vector4& side) { return Dot(Vector3{side}, center) + side.w >= -radius; };
    return std::ranges::any_of(eyeSides, [&](const auto& sides) { return std::ranges::all_of(sides, isInside); });
}

bool DrawList::Shadows(const Vector3& center, float radius) const {
    const Vector3 offset = center - atmosphere.shadowCenter;
    // Taking away the part along the light leaves the distance from the axis through the shadow
    // centre, so a thing high up towards the sun counts like one on the ground.
    const Vector3 acrossLight = offset - atmosphere.toSun * Dot(offset, atmosphere.toSun);
    const float reach = atmosphere.shadowRadius + radius;
    if (SquaredLength(acrossLight) > reach * reach) {
        return false;
    }
    // What lies beyond a side of the view casts its shadow into it only if the light travels inwards there.
    const auto mayFallInside = [&](const Vector4& side) {
        return Dot(Vector3{side}, atmosphere.toSun) < 0 || Dot(Vector3{side}, center) + side.w >= -radius - ShadowBlur;
    };
    return std::ranges::any_of(eyeSides, [&](const auto& sides) { return std::ranges::all_of(sides, mayFallInside); });
}

// Only the mesh and its slot are kept, so that copies which differ in sprite, shading or the like
// fall into one shadow batch.
void DrawList::AddShadow(const DrawCall& call, const MeshInstance& instance) {
    shadowEntries.push_back(Stage({.mesh = call.mesh, .slot = call.slot}, instance));
}

void DrawList::AddSolid(const DrawCall& call, const MeshInstance& instance) {
    solidEntries.push_back(Stage(call, instance));
}

void DrawList::AddBlended(const DrawCall& call, const MeshInstance& instance, const Vector3& center, int drawOrder) {
    // Squared distances sort just as true ones do. The entry's place in the list serves as its
    // sequence, which settles ties in the order of adding.
    blendedEntries.push_back(
        {Stage(call, instance), drawOrder, SquaredLength(center - viewpoint.position), blendedEntries.size()});
}

void DrawList::BeginQuads(const Vector3& center, int drawOrder, bool isOnTop) {
    const DrawCall run{.isOnTop = isOnTop, .first = static_cast<std::uint32_t>(quadVertices.size())};
    blendedEntries.push_back({{run}, drawOrder, SquaredLength(center - viewpoint.position), blendedEntries.size()});
}

void DrawList::AddQuad(const std::array<QuadVertex, 4>& corners, const Sprite* sprite) {
    // A call has one sprite, so a second one splits the run. The new entry keeps the draw order
    // and distance and starts where the last ends: a run from corner 8 with 12 corners is followed
    // by one from 20 with none. The higher sequence keeps it behind the first part when sorted.
    if (const Texture* inUse = TextureOf(blendedEntries.back().call); sprite && inUse && inUse != sprite->get()) {
        BlendedEntry next = blendedEntries.back();
        next.call.first += std::exchange(next.call.count, 0);
        ++next.sequence;
        blendedEntries.push_back(next);
    }
    DrawCall& run = blendedEntries.back().call;
    // A quad without a sprite stays in the run as it is, and a run that has none yet takes the
    // first that comes.
    if (sprite) {
        run.sprite = sprite;
    }
    run.count += corners.size();
    for (const QuadVertex& corner : corners) {
        quadVertices.push_back(corner);
    }
}

void DrawList::BeginParticles(const Vector3& center, int drawOrder) {
    BeginRecords(BlendedEntry::Run::Particles, particleQuads.size(), center, drawOrder);
}

void DrawList::BeginRibbon(const Vector3& center, int drawOrder) {
    BeginRecords(BlendedEntry::Run::RibbonPoints, ribbonPoints.size(), center, drawOrder);
}

void DrawList::BeginRecords(BlendedEntry::Run kind, std::size_t first, const Vector3& center, int drawOrder) {
    const DrawCall run{.first = static_cast<std::uint32_t>(first)};
    blendedEntries.push_back(
        {{run}, drawOrder, SquaredLength(center - viewpoint.position), blendedEntries.size(), kind});
}

std::span<QuadVertex> DrawList::AddQuads(std::span<const QuadVertex> corners) {
    const std::size_t at = quadVertices.size();
    quadVertices.insert(quadVertices.end(), corners.begin(), corners.end());
    // The corners are counted into the newest entry, so BeginQuads must come before, with no other
    // entry begun or added in between.
    blendedEntries.back().call.count += static_cast<std::uint32_t>(corners.size());
    return std::span(quadVertices).subspan(at);
}

void DrawList::Clear() {
    [](auto&... lists) { (lists.clear(), ...); }(shadowCalls, solidCalls, blendedCalls, instances, poses, quadVertices,
                                                 particleQuads, ribbonPoints, quadRecords, lamps, eyeSides, staged,
                                                 shadowEntries, solidEntries, blendedEntries, byState);
}

void DrawList::Look(std::span<const Eye> newEyes) {
    eyes.assign(newEyes.begin(), newEyes.end());
    // There must be at least one eye. With a single one, front and back are the same, and the
    // middle is its own position.
    viewpoint = {(eyes.front().pose.position + eyes.back().pose.position) / 2, eyes.front().pose.rotation};
    for (const Eye& eye : eyes) {
        eyeSides.push_back(eye.Sides());
    }
}

DrawList::Entry DrawList::Stage(const DrawCall& call, const MeshInstance& instance) {
    // Entries hold an index into the staged instances, so sorting does not move these;
    // AppendInstance later copies them out in drawing order.
    staged.push_back(instance);
    return {call, static_cast<std::uint32_t>(staged.size() - 1)};
}

void DrawList::BatchByState(const std::vector<Entry>& entries, std::vector<DrawCall>& calls) {
    // In the order in which they came where the state is the same, so that the batches do not change from frame to
    // frame with the sort.
    byState.clear();
    for (std::size_t at = 0; at < entries.size(); ++at) {
        byState.push_back({State::Of(entries[at].call), static_cast<std::uint32_t>(at)});
    }
    std::ranges::sort(byState, {}, [](const Keyed& keyed) { return std::pair(keyed.state, keyed.entry); });
    for (std::size_t at = 0; at < byState.size(); ++at) {
        // Equal states are neighbours after the sort, so states A, B, A make two calls, the first
        // with two instances.
        if (at == 0 || byState[at].state != byState[at - 1].state) {
            StartCall(entries[byState[at].entry].call, calls);
        }
        AppendInstance(entries[byState[at].entry], calls);
    }
}

void DrawList::BatchByDistance() {
    // A ribbon of one point has no quad.
    std::erase_if(blendedEntries, [](const BlendedEntry& entry) {
        // Entries with a mesh are spared whatever their count, which is not read for them.
        // Dropping the short runs here also keeps the count - 1 in AppendQuads above zero.
        return !entry.call.mesh && entry.call.count < (entry.run == BlendedEntry::Run::RibbonPoints ? 2u : 1u);
    });
    std::ranges::sort(blendedEntries, {}, [](const BlendedEntry& entry) {
        // Draw order decides first, then things on top come after the others, then the farther
        // come first through the minus sign: squared distances 9 and 25 sort as -25, -9.
        return std::tuple(entry.drawOrder, entry.call.isOnTop, -entry.distance, entry.sequence);
    });
    for (const BlendedEntry& entry : blendedEntries) {
        if (entry.call.mesh) {
            AppendMesh(entry, blendedCalls);
        } else {
            AppendQuads(entry);
        }
    }
}

void DrawList::AppendMesh(const Entry& entry, std::vector<DrawCall>& calls) {
    // Only the last call is looked at, because joining an earlier one would break the order from
    // far to near: A, B, A stays three calls.
    if (calls.empty() || State::Of(calls.back()) != State::Of(entry.call)) {
        StartCall(entry.call, calls);
    }
    AppendInstance(entry, calls);
}

void DrawList::StartCall(const DrawCall& call, std::vector<DrawCall>& calls) {
    calls.push_back(call);
    // Shadow, solid and blended calls share one list of instances. A call's own must follow it
    // directly, before another call starts, for its range to be unbroken.
    calls.back().first = static_cast<std::uint32_t>(instances.size());
    calls.back().count = 0;
}

void DrawList::AppendInstance(const Entry& entry, std::vector<DrawCall>& calls) {
    ++calls.back().count;
    instances.push_back(staged[entry.instance]);
}

void DrawList::AppendQuads(const BlendedEntry& entry) {
    const DrawCall& run = entry.call;
    const auto canJoin = [&run](const DrawCall& last) {
        // Corners, particles and ribbons may share a call, as their records tell them apart. A run
        // without a sprite fits with any, and the call takes over the first sprite that joins it.
        const bool spritesAgree = !last.sprite || !run.sprite || TextureOf(last) == TextureOf(run);
        return !last.mesh && last.isOnTop == run.isOnTop && spritesAgree;
    };
    if (blendedCalls.empty() || !canJoin(blendedCalls.back())) {
        blendedCalls.push_back({.blending = Blending::Alpha,
                                .faces = Faces::Both,
                                .isOnTop = run.isOnTop,
                                .first = static_cast<std::uint32_t>(quadRecords.size())});
    }
    DrawCall& call = blendedCalls.back();
    if (run.sprite) {
        call.sprite = run.sprite;
    }
    // One record for each quad, written in place: the quads of particles and text are thousands a frame.
    std::size_t at = quadRecords.size();
    if (entry.run == BlendedEntry::Run::Particles) {
        quadRecords.resize(at + run.count);
        // The top two bits of a record mark its kind, so places in the three lists must stay below
        // 1 << 30.
        for (std::uint32_t particle = run.first; particle < run.first + run.count; ++particle) {
            quadRecords[at++] = particle | ParticleRecord;
        }
    } else if (entry.run == BlendedEntry::Run::RibbonPoints) {
        quadRecords.resize(at + run.count - 1);
        // Each record names the point that ends a quad, so the first point gets none: points 10,
        // 11 and 12 give records 11 and 12.
        for (std::uint32_t point = run.first + 1; point < run.first + run.count; ++point) {
            quadRecords[at++] = point | RibbonRecord;
        }
    } else {
        quadRecords.resize(at + run.count / 4);
        for (std::uint32_t corner = run.first; corner + 4 <= run.first + run.count; corner += 4) {
            quadRecords[at++] = corner;
        }
    }
    // Mesh calls add no quad records, so everything from the call's first record to the end
    // belongs to it, including the runs that joined earlier.
    call.count = static_cast<std::uint32_t>(quadRecords.size()) - call.first;
}

void DrawList::KeepStrongestLamps() {
    if (lamps.size() > MaxLamps) {
        // This only moves the strongest to the front, in no set order among themselves. A lamp
        // fades with distance against its range: intensity 2 and range 10 seen from 10 away count
        // as 2 * 10 / 20 = 1.
        std::ranges::nth_element(lamps, lamps.begin() + MaxLamps, std::greater{}, [this](const Lamp& lamp) {
            return lamp.intensity * lamp.range / (lamp.range + Distance(lamp.position, viewpoint.position));
        });
        lamps.resize(MaxLamps);
    }
}

} // namespace Halvesk
