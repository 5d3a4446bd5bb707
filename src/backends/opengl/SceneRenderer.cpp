/*
 * Turns a frame's draw list into OpenGL commands and leaves a finished picture in each view's
 * target. SceneRenderer::Draw builds the list from the eyes and the lens and hands it to Passes,
 * which owns the programs and the GPU buffers. Passes uploads the arrays that the views share,
 * then for each view fills the uniform block, draws into its own buffers at the render scale and
 * copies the result to the target with the finishing shader.
 */
#include "backends/opengl/SceneRenderer.h"

#include "backends/opengl/FrameUniforms.h"
#include "backends/opengl/Framebuffers.h"
#include "backends/opengl/GpuAssets.h"
#include "backends/opengl/Shaders.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/GraphicsQuality.h"
#include "platform/rendering/RenderScale.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Halvesk {
namespace {

void SetEnabled(GLenum capability, bool isEnabled) {
    if (isEnabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Sets the blending, depth and culling state that differs between calls. One blend function, set
// in Passes::Draw, serves all blended calls, so blending is only turned on or off here.
void ApplyState(const DrawCall& call) {
    SetEnabled(GL_BLEND, call.blending != Blending::Opaque);
    SetEnabled(GL_DEPTH_TEST, !call.isOnTop);
    SetEnabled(GL_CULL_FACE, call.faces != Faces::Both);
    // Opaque and Fade calls write depth; the others are only tested against it. A call that is on
    // top writes none either way, since OpenGL skips depth writes while the depth test is off.
    glDepthMask(call.blending == Blending::Opaque || call.blending == Blending::Fade);
    glCullFace(call.faces == Faces::Back ? GL_FRONT : GL_BACK);
    // A mirroring transform, such as a scale of -1 along one axis, reverses the winding of a
    // triangle, so the front side has to change with it.
    glFrontFace(call.isMirrored ? GL_CCW : GL_CW);
}

const void* IndexOffset(std::uint32_t index) {
    return reinterpret_cast<const void*>(index * sizeof(std::uint32_t));
}

// The quad shader reads these as words.
static_assert(sizeof(QuadVertex) == 11 * 4 && offsetof(QuadVertex, uv) == 3 * 4 &&
              offsetof(QuadVertex, color) == 5 * 4 && offsetof(QuadVertex, details) == 6 * 4 &&
              offsetof(QuadVertex, kind) == 10 * 4 && offsetof(QuadVertex, glow) == 10 * 4 + 1);
// kind, glow, isFlat and isStretched are single bytes that share word 11. A field that moves stops
// the build here instead of shifting what the shader reads.
static_assert(sizeof(ParticleQuad) == 12 * 4 && offsetof(ParticleQuad, streak) == 4 * 4 &&
              offsetof(ParticleQuad, angle) == 7 * 4 && offsetof(ParticleQuad, color) == 8 * 4 &&
              offsetof(ParticleQuad, details) == 9 * 4 && offsetof(ParticleQuad, kind) == 11 * 4 &&
              offsetof(ParticleQuad, glow) == 11 * 4 + 1 && offsetof(ParticleQuad, isFlat) == 11 * 4 + 2 &&
              offsetof(ParticleQuad, isStretched) == 11 * 4 + 3);
static_assert(sizeof(RibbonPoint) == 9 * 4 && offsetof(RibbonPoint, heading) == 4 * 4 &&
              offsetof(RibbonPoint, color) == 7 * 4 && offsetof(RibbonPoint, glow) == 8 * 4);

/// An array that shaders read as rows of four floats, or as words.
class RowBuffer {
public:
    explicit RowBuffer(GLenum format = GL_RGBA32F) : format(format) {}

    template <class T>
    void Share(TextureUnit unit, const std::vector<T>& values) const {
        Upload(GL_TEXTURE_BUFFER, buffer, std::span(values), GL_STREAM_DRAW);
        BindTexture(unit, texture, GL_TEXTURE_BUFFER);
        glTexBuffer(GL_TEXTURE_BUFFER, format, buffer);
    }

private:
    GLenum format;
    GlBuffer buffer;
    GlTexture texture;
};

} // namespace

/// Shadows once; then for each eye the solids, the sky, the see-through things and the full-view effects.
class SceneRenderer::Passes {
public:
    explicit Passes(bool spreadsUploads) : assets(spreadsUploads) {}

    // Stays first, because shadows and buffers are made from it and members are made in the order
    // of their declaration. SceneRenderer::Draw replaces the whole object when the level changes.
    const GraphicsQuality::Preset quality = GraphicsQuality::Current();

    const GpuUploads& Uploads() const { return assets.FrameUploads(); }

    void Draw(const DrawList& list, std::span<const EyeTarget> views) {
        glDisable(GL_FRAMEBUFFER_SRGB);
        glDisable(GL_SCISSOR_TEST);
        // The sky lies at depth 1.0, the same value that the buffer is cleared to, so GL_LESS
        // would reject it.
        glDepthFunc(GL_LEQUAL);
        // Colours count as already multiplied by their alpha: 0.2 at alpha 0.25 over 0.8 gives 0.2
        // + 0.6 = 0.8. At alpha 0 a colour is purely added.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Share(list);

        for (const EyeTarget& view : views) {
            // Drawn at the render scale, then stretched over the target by the finishing pass.
            const int width = RenderScale::Pixels(view.target.width);
            const int height = RenderScale::Pixels(view.target.height);
            const FrameUniforms uniforms(list, view.eye, {width, height}, shadows.Side());
            Upload(GL_UNIFORM_BUFFER, frameBlock, std::span(&uniforms, 1), GL_STREAM_DRAW);
            glBindBufferBase(GL_UNIFORM_BUFFER, GlProgram::FrameBlockBinding, frameBlock);
            // Later views reuse the map from the first. It is drawn after the upload, so that the
            // Frame block is filled for the shadow shaders.
            if (&view == &views.front()) {
                DrawShadows(list);
            }
            DrawView(list, width, height);
            Finish(list.lens, view.target, width != view.target.width || height != view.target.height);
        }
    }

private:
    void Share(const DrawList& list) {
        assets.BeginFrame();
        instances.Share(TextureUnit::Instances, list.instances);
        poses.Share(TextureUnit::Poses, list.poses);
        quadCorners.Share(TextureUnit::QuadCorners, list.quadVertices);
        particles.Share(TextureUnit::Particles, list.particleQuads);
        ribbonPoints.Share(TextureUnit::RibbonPoints, list.ribbonPoints);
        quadRecords.Share(TextureUnit::QuadRecords, list.quadRecords);
        quadProgram.Use();
        const Vector3& viewpoint = list.Viewpoint().position;
        glUniform3f(quadViewpoint, viewpoint.x, viewpoint.y, viewpoint.z);
    }

    void DrawShadows(const DrawList& list) {
        shadows.Begin();
        ApplyState({.faces = Faces::Both});
        // What stands nearer to the sun than the map reaches still casts its shadow.
        glEnable(GL_DEPTH_CLAMP);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth back by an amount that grows with the slope of the surface, plus
        // two small steps, so that a lit surface does not shade itself.
        glPolygonOffset(1, 2);
        shadowProgram.Use();
        for (const DrawCall& call : list.shadowCalls) {
            DrawInstances(call, shadowFirstInstance);
        }
        // ApplyState does not touch these two switches, so they would carry over into the views.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_DEPTH_CLAMP);
        shadows.BindForReading();
    }

    void DrawView(const DrawList& list, int width, int height) {
        buffers.Begin(width, height);
        const Color background = list.lens.background.value_or(Colors::Black);
        // glClear leaves the depth buffer alone while depth writes are off, and an earlier call
        // may have turned them off.
        glDepthMask(GL_TRUE);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        for (const DrawCall& call : list.solidCalls) {
            DrawMeshes(call);
        }
        // Comes after the solids, so that the depth test drops the sky behind them, and before the
        // blended calls, which mix with what is already there.
        if (!list.lens.background) {
            skyProgram.Use();
            CoverView({.faces = Faces::Both});
        }
        buffers.ShareDepth();
        for (const DrawCall& call : list.blendedCalls) {
            if (call.mesh) {
                DrawMeshes(call);
            } else {
                DrawQuads(call);
            }
        }
    }

    // The viewport takes the target's full size, since the view was drawn at the render scale.
    // isOnTop turns the depth test off, so the target needs no depth buffer.
    void Finish(const Lens& lens, const RenderTarget& target, bool isStretched) {
        buffers.SharePicture(isStretched);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
        finishProgram.Use();
        glUniform1i(finishIsLinear, target.isLinear);
        glUniform1f(finishBlur, lens.blur);
        glUniform1f(finishGrayscale, lens.grayscale);
        glUniform4f(finishWash, lens.wash.r, lens.wash.g, lens.wash.b, lens.wash.a);
        CoverView({.faces = Faces::Both, .isOnTop = true});
    }

    // Uniforms keep their values in the program between calls, so each switch is written every
    // time; a call without a lightmap would otherwise inherit hasLightmap from the one before.
    void DrawMeshes(const DrawCall& call) {
        ApplyState(call);
        meshProgram.Use();
        glUniform1i(meshShading, static_cast<GLint>(call.shading));
        glUniform1i(meshIsAdditive, call.blending == Blending::Additive);
        glUniform1i(meshHasPicture, call.sprite != nullptr);
        if (call.sprite) {
            assets.Bind(*call.sprite, true);
        }
        glUniform1i(meshHasLightmap, call.lightmap != nullptr);
        if (call.lightmap) {
            assets.Bind(*call.lightmap, false, TextureUnit::Lightmap);
        }
        DrawInstances(call, meshFirstInstance);
    }

    // Its program must already be in use, as both DrawShadows and DrawMeshes come through here. A
    // mesh that Bind turns down is left out of this frame.
    void DrawInstances(const DrawCall& call, GLint firstInstanceUniform) {
        const Mesh::Section& section = (*call.mesh)->sections[call.slot];
        if (!assets.Bind(*call.mesh)) {
            return;
        }
        // gl_InstanceID starts at 0 for each draw, so the shader needs the start as well: first 40
        // and count 3 stand for instances 40 to 42.
        glUniform1i(firstInstanceUniform, static_cast<GLint>(call.first));
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(section.indexCount), GL_UNSIGNED_INT,
                                IndexOffset(section.firstIndex), static_cast<GLsizei>(call.count));
    }

    void DrawQuads(const DrawCall& call) {
        ApplyState(call);
        quadProgram.Use();
        if (call.sprite) {
            assets.Bind(*call.sprite, false);
        }
        glUniform1i(quadFirstRecord, static_cast<GLint>(call.first));
        // The core profile cannot draw without a bound vertex array, even when no attribute is
        // read from it.
        glBindVertexArray(emptyLayout);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(call.count));
    }

    // Runs the program in use over the whole view. Callers pass Faces::Both, because the triangle
    // winds counter-clockwise and would be culled as a back face.
    void CoverView(const DrawCall& state) const {
        ApplyState(state);
        glBindVertexArray(emptyLayout);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    GlProgram shadowProgram{Shaders::ShadowVertex, Shaders::ShadowFragment};
    GlProgram meshProgram{Shaders::MeshVertex, Shaders::MeshFragment};
    GlProgram quadProgram{Shaders::QuadVertex, Shaders::QuadFragment};
    GlProgram skyProgram{Shaders::ScreenVertex, Shaders::SkyFragment};
    GlProgram finishProgram{Shaders::ScreenVertex, Shaders::FinishFragment};
    // Locations are asked for while the members are being made, so the programs must stay declared
    // above them.
    GLint shadowFirstInstance = shadowProgram.Uniform("firstInstance");
    GLint meshFirstInstance = meshProgram.Uniform("firstInstance");
    GLint quadFirstRecord = quadProgram.Uniform("firstRecord");
    GLint quadViewpoint = quadProgram.Uniform("viewpoint");
    GLint meshShading = meshProgram.Uniform("shading");
    GLint meshHasPicture = meshProgram.Uniform("hasPicture");
    GLint meshHasLightmap = meshProgram.Uniform("hasLightmap");
    GLint meshIsAdditive = meshProgram.Uniform("isAdditive");
    GLint finishIsLinear = finishProgram.Uniform("isLinear");
    GLint finishBlur = finishProgram.Uniform("blur");
    GLint finishWash = finishProgram.Uniform("wash");
    GLint finishGrayscale = finishProgram.Uniform("grayscale");

    GpuAssets assets;
    ShadowMap shadows{quality.shadowMapSide};
    ViewBuffers buffers{quality.samplesPerPixel};
    GlBuffer frameBlock;
    RowBuffer instances;
    RowBuffer poses;
    RowBuffer quadCorners{GL_R32UI};
    RowBuffer particles{GL_R32UI};
    RowBuffer ribbonPoints{GL_R32UI};
    RowBuffer quadRecords{GL_R32UI};
    GlVertexArray emptyLayout;
};

SceneRenderer::SceneRenderer(bool spreadsUploads)
    : spreadsUploads(spreadsUploads), passes(std::make_unique<Passes>(spreadsUploads)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(std::span<const EyeTarget> views, const Lens& lens) {
    eyes.clear();
    for (const EyeTarget& view : views) {
        eyes.push_back(view.eye);
    }
    // The camera's hooks may switch shader keywords for its view alone: they are read as the list is built.
    if (lens.camera) {
        lens.camera->OnPreRender();
    }
    list.Build(eyes, lens);
    // The level changes only while the game starts, so it is simplest to make everything anew.
    if (passes->quality != GraphicsQuality::Current()) {
        // Frees the old GPU objects before the new ones are made, so that the two sets never exist
        // together.
        passes.reset();
        passes = std::make_unique<Passes>(spreadsUploads);
    }
    passes->Draw(list, views);
    if (lens.camera) {
        lens.camera->OnPostRender();
    }
}

// Looks for the names of software rasterizers anywhere in the renderer string, since more text may
// surround them. glGetString may return null, which a string_view cannot be made from.
bool SceneRenderer::IsDrawnInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        std::array<std::string_view, 4>{"llvmpipe", "softpipe", "swrast", "SwiftShader"},
        [&](std::string_view software) { return renderer.find(software) != std::string_view::npos; });
}

const GpuUploads& SceneRenderer::LastUploads() const {
    return passes->Uploads();
}

void SceneRenderer::DrawMainCamera(const RenderTarget& target) {
    const Camera* camera = Camera::Main();
    const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
    const Eye eye = camera ? Eye::Centered(camera->Object().WorldPose(), camera->fieldOfView, aspect) : Eye{};
    Draw(std::array{EyeTarget{eye, target}}, Lens::Of(camera));
}

} // namespace Halvesk
