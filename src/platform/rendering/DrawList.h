#pragma once

#include "platform/rendering/Atmosphere.h"
#include "platform/rendering/Eye.h"
#include "platform/rendering/Material.h"
#include "platform/rendering/Mesh.h"
#include "platform/rendering/Quad.h"

namespace Halvesk {

class Camera;

/// What a camera contributes to a picture besides its place.
struct Lens {
    float nearPlane = 0.1f;
    float farPlane = 1500;
    std::uint32_t cullingMask = ~0u;
    std::optional<Color> background;
    float blur = 0;
    Color wash = Colors::Clear;
    /// From 0, in full colour, to 1, grey. It is taken before the wash.
    float grayscale = 0;

    /// Whose view it is, if a camera's: it hears when its view is drawn.
    const Camera* camera = nullptr;

    /// Without a camera, a lens that shows only black.
    static Lens Of(const Camera* camera);
};

/// The first three rows of a transform.
using PoseRows = std::array<Vector4, 3>;

/// What may differ between the copies of a mesh in one draw call. Shaders read it as three vectors.
struct MeshInstance {
    Color color;
    float firstPose = 0;
    float iceAmount = 0;
    float glow = 0;
    float rim = 0;
    /// The texture's offset, then the outline.
    Vector4 textureOffset{};
};

/// One draw call: copies of a mesh's section or, without a mesh, a run of see-through quads (DrawList::quadRecords).
struct DrawCall {
    // These point into the components, and hold until the scene next changes.
    const SharedMesh* mesh = nullptr;
    const Sprite* sprite = nullptr;
    /// The baked light of a still mesh, in place of the sun's, the sky's and the lamps'.
    const Sprite* lightmap = nullptr;
    std::uint8_t slot = 0;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Faces faces = Faces::Front;
    bool isMirrored = false;
    bool isOnTop = false;
    /// A range of the instances, or of the quad records.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct Lamp {
    Vector3 position{};
    float range = 0;
    Color color;
    float intensity = 0;
};

/// Everything that one or two eyes see in a frame, culled, sorted and batched for a drawing backend. It needs no
/// graphics device, and keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr std::size_t MaxLamps = 8;

    void Build(std::span<const Eye> newEyes, const Lens& newLens);

    // The result.
    Lens lens;
    AtmosphereSettings atmosphere;
    /// The shader switches that were on while it was built (ShaderKeywords::ShaderBits).
    std::uint32_t shaderKeywords = 0;
    std::vector<DrawCall> shadowCalls;
    std::vector<DrawCall> solidCalls;
    /// From far to near.
    std::vector<DrawCall> blendedCalls;
    std::vector<MeshInstance> instances;
    std::vector<PoseRows> poses;
    std::vector<QuadVertex> quadVertices;
    std::vector<ParticleQuad> particleQuads;
    std::vector<RibbonPoint> ribbonPoints;
    /// The see-through quads of the calls without a mesh, in the order drawn: the first of a quad's four corners in
    /// `quadVertices`; with `ParticleRecord` set, a particle's place in `particleQuads`; with `RibbonRecord` set, the
    /// place in `ribbonPoints` of the point that ends a ribbon's quad, which starts at the point before.
    std::vector<std::uint32_t> quadRecords;
    static constexpr std::uint32_t ParticleRecord = 1u << 31;
    static constexpr std::uint32_t RibbonRecord = 1u << 30;
    std::vector<Lamp> lamps;

    /// Of one eye with its shadows, counting the sky and the finishing pass.
    int DrawCallCount() const;
    int TriangleCount() const;

    // For the drawables.

    std::span<const Eye> Eyes() const { return eyes; }
    /// Between the eyes.
    const Pose& Viewpoint() const { return viewpoint; }
    bool Sees(const Vector3& center, float radius) const;
    /// Whether such a ball may cast a shadow that an eye sees.
    bool Shadows(const Vector3& center, float radius) const;
    /// Whether a figure there is far enough from the eyes to be drawn in its plainer mesh, by the quality's preset.
    bool WantsPlainerAt(const Vector3& center) const {
        return plainFiguresBeyond > 0 &&
               SquaredLength(center - viewpoint.position) > plainFiguresBeyond * plainFiguresBeyond;
    }

    /// The call names the mesh and its state; its range is not read.
    void AddShadow(const DrawCall& call, const MeshInstance& instance);
    void AddSolid(const DrawCall& call, const MeshInstance& instance);
    void AddBlended(const DrawCall& call, const MeshInstance& instance, const Vector3& center, int drawOrder);

    /// The quads that follow are sorted as one thing, and keep their order.
    void BeginQuads(const Vector3& center, int drawOrder = 0, bool isOnTop = false);
    /// The corners go round the quad.
    void AddQuad(const std::array<QuadVertex, 4>& corners, const Sprite* sprite = nullptr);
    /// Copies quads without a sprite, four corners each, and returns the copies for the caller to finish (to place
    /// them, say). They can be changed until the next quad is added.
    std::span<QuadVertex> AddQuads(std::span<const QuadVertex> corners);
    /// The particles that follow are sorted as one thing, and keep their order.
    void BeginParticles(const Vector3& center, int drawOrder = 0);
    void AddParticle(const ParticleQuad& particle) {
        particleQuads.push_back(particle);
        ++blendedEntries.back().call.count;
    }
    /// The points that follow, from its start to its end, make one ribbon, sorted as one thing.
    void BeginRibbon(const Vector3& center, int drawOrder = 0);
    void AddRibbonPoint(const RibbonPoint& point) {
        ribbonPoints.push_back(point);
        ++blendedEntries.back().call.count;
    }

private:
    struct Entry {
        DrawCall call;
        std::uint32_t instance = 0;
    };

    /// What calls must share to be one call, as three numbers: a crowd's meshes are thousands of entries to sort in
    /// every frame.
    struct State {
        std::uintptr_t mesh = 0;
        std::uintptr_t texture = 0;
        std::uintptr_t lightmap = 0;
        std::uint64_t rest = 0;

        static State Of(const DrawCall& call);
        auto operator<=>(const State&) const = default;
    };

    struct Keyed {
        State state;
        std::uint32_t entry = 0;
    };

    struct BlendedEntry : Entry {
        int drawOrder = 0;
        float distance = 0;
        std::size_t sequence = 0;
        /// What the run's range counts.
        enum class Run : std::uint8_t { Corners, Particles, RibbonPoints } run = Run::Corners;
    };

    void Clear();
    /// A run of particle or ribbon records from `first` on, sorted as one thing.
    void BeginRecords(BlendedEntry::Run kind, std::size_t first, const Vector3& center, int drawOrder);
    void Look(std::span<const Eye> newEyes);
    Entry Stage(const DrawCall& call, const MeshInstance& instance);
    void BatchByState(const std::vector<Entry>& entries, std::vector<DrawCall>& calls);
    void BatchByDistance();
    void AppendMesh(const Entry& entry, std::vector<DrawCall>& calls);
    void StartCall(const DrawCall& call, std::vector<DrawCall>& calls);
    void AppendInstance(const Entry& entry, std::vector<DrawCall>& calls);
    void AppendQuads(const BlendedEntry& run);
    void KeepStrongestLamps();

    std::vector<Eye> eyes;
    Pose viewpoint;
    float plainFiguresBeyond = 0;
    std::vector<std::array<Vector4, 4>> eyeSides;
    std::vector<MeshInstance> staged;
    std::vector<Entry> shadowEntries;
    std::vector<Entry> solidEntries;
    std::vector<BlendedEntry> blendedEntries;
    /// The entries' states, read once each for sorting them.
    std::vector<Keyed> byState;
};

} // namespace Halvesk
