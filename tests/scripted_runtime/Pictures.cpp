/*
 * Keeps the swapchains, checks how the game uses them, and saves what it drew. An image goes
 * through acquire, wait and release, and the release marks its swapchain as fresh. When a frame
 * ends with a layer, Composite demands a fresh image for each eye, reads the texture back, writes
 * it to the script's file and reports the eye's pose and field of view. Foveation is only checked
 * and reported; it changes nothing in the pictures. The calls that touch textures need the game's
 * OpenGL context to be current.
 */
#include "scripted_runtime/Runtime.h"

#include <fstream>
#include <utility>

namespace ScriptedRuntime {
namespace {

struct Swapchain {
    // The stages go round in this order, and AdvanceImage checks each step.
    enum class Stage { Released, Acquired, Awaited };

    std::int64_t format;
    std::array<GLuint, 3> textures{};
    // The image acquired last. It keeps its value after the release, which is how ShownPixels
    // knows what to read.
    std::uint32_t current = 0;
    Stage stage = Stage::Released;
    /// Whether an image was released since the last frame.
    bool isFresh = false;
    /// Made to draw its rims in less detail when told.
    bool isFoveated = false;
};

/// A level of detail for the rims, as it was asked for.
struct FoveationProfile {
    // These defaults stand when a profile is made without a level structure in its chain.
    XrFoveationLevelFB level = XR_FOVEATION_LEVEL_NONE_FB;
    XrFoveationDynamicFB dynamic = XR_FOVEATION_DYNAMIC_DISABLED_FB;
    float verticalOffset = 0;
};

/// The first structure of that type in a chain.
template <class T>
const T* Find(const void* chain, XrStructureType type) {
    // Every structure in a chain begins with its type and a pointer to the next, so unknown ones
    // can be stepped over.
    for (auto* link = static_cast<const XrBaseInStructure*>(chain); link; link = link->next) {
        if (link->type == type) {
            return reinterpret_cast<const T*>(link);
        }
    }
    return nullptr;
}

XrResult EnumerateEnvironmentBlendModes(XrInstance, XrSystemId, XrViewConfigurationType, std::uint32_t capacity,
                                        std::uint32_t* count, XrEnvironmentBlendMode* modes) {
    return List({XR_ENVIRONMENT_BLEND_MODE_OPAQUE}, capacity, count, modes);
}

XrResult EnumerateViewConfigurationViews(XrInstance, XrSystemId, XrViewConfigurationType, std::uint32_t capacity,
                                         std::uint32_t* count, XrViewConfigurationView* views) {
    const std::uint32_t width = script["width"];
    const std::uint32_t height = script["height"];
    // The recommended size comes from the script, with 4096 as the limit each way and a single
    // sample. Composite later accepts only the recommended size.
    const XrViewConfigurationView view{XR_TYPE_VIEW_CONFIGURATION_VIEW, nullptr, width, 4096, height, 4096, 1, 1};
    return List({view, view}, capacity, count, views);
}

XrResult EnumerateSwapchainFormats(XrSession, std::uint32_t capacity, std::uint32_t* count, std::int64_t* formats) {
    std::vector<std::int64_t> offered{GL_RGBA8, GL_DEPTH_COMPONENT24};
    // Without the sRGB format the game has to draw to GL_RGBA8, and ShownPixels then brightens the
    // result itself.
    if (script["hasSrgb"] == true) {
        offered.push_back(GL_SRGB8_ALPHA8);
    }
    return List(offered, capacity, count, formats);
}

/// Runs with the texture bound, and leaves the game's binding as it was.
void WithTexture(GLuint texture, const auto& work) {
    // The game shares this context and does not expect a runtime call to change its binding. Only
    // the active texture unit is touched.
    GLint before = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &before);
    glBindTexture(GL_TEXTURE_2D, texture);
    work();
    glBindTexture(GL_TEXTURE_2D, before);
}

XrResult CreateSwapchain(XrSession, const XrSwapchainCreateInfo* info, XrSwapchain* handle) {
    Swapchain swapchain{info->format};
    const auto* foveation =
        Find<XrSwapchainCreateInfoFoveationFB>(info->next, XR_TYPE_SWAPCHAIN_CREATE_INFO_FOVEATION_FB);
    // This comes before any texture is generated, so a refusal leaves nothing to clean up.
    if (foveation && !hasFoveation) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "a foveated swapchain was asked of an instance without foveation");
    }
    // An OpenGL swapchain is foveated in scaled bins.
    swapchain.isFoveated = foveation && (foveation->flags & XR_SWAPCHAIN_CREATE_FOVEATION_SCALED_BIN_BIT_FB) != 0;
    glGenTextures(swapchain.textures.size(), swapchain.textures.data());
    for (const GLuint texture : swapchain.textures) {
        // The storage has one level and cannot be resized afterwards; the size is the one the game
        // asked for.
        WithTexture(texture, [&] { glTexStorage2D(GL_TEXTURE_2D, 1, info->format, info->width, info->height); });
    }
    return Create(handle, swapchain);
}

XrResult DestroySwapchain(XrSwapchain handle) {
    // Textures can be deleted only while a context is current. A refused swapchain stays alive, so
    // it also shows up in the count of live handles.
    if (!glXGetCurrentContext()) {
        return Refuse(XR_ERROR_RUNTIME_FAILURE, "a swapchain has outlived its context");
    }
    // This refers into the swapchain itself, so the textures must be deleted before Destroy frees
    // it.
    const auto& textures = Get<Swapchain>(handle).textures;
    glDeleteTextures(textures.size(), textures.data());
    return Destroy<Swapchain>(handle);
}

XrResult EnumerateSwapchainImages(XrSwapchain handle, std::uint32_t capacity, std::uint32_t* count,
                                  XrSwapchainImageBaseHeader* output) {
    std::vector<XrSwapchainImageOpenGLKHR> images;
    for (const GLuint texture : Get<Swapchain>(handle).textures) {
        images.push_back({XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR, nullptr, texture});
    }
    // The standard passes images by a common header; for an OpenGL session the array really holds
    // this type.
    return List(images, capacity, count, reinterpret_cast<XrSwapchainImageOpenGLKHR*>(output));
}

XrResult AdvanceImage(XrSwapchain handle, Swapchain::Stage from, Swapchain::Stage to) {
    // The stage moves on even when the call was out of order, so one slip brings one complaint. If
    // a released swapchain is waited for without an acquire, the wait is refused, but the release
    // after it passes.
    const bool isInOrder = std::exchange(Get<Swapchain>(handle).stage, to) == from;
    return isInOrder ? XR_SUCCESS : Refuse(XR_ERROR_CALL_ORDER_INVALID, "an image's calls are out of order");
}

XrResult AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo*, std::uint32_t* index) {
    auto& swapchain = Get<Swapchain>(handle);
    *index = swapchain.current = (swapchain.current + 1) % swapchain.textures.size();
    return AdvanceImage(handle, Swapchain::Stage::Released, Swapchain::Stage::Acquired);
}

XrResult WaitSwapchainImage(XrSwapchain handle, const XrSwapchainImageWaitInfo*) {
    return AdvanceImage(handle, Swapchain::Stage::Acquired, Swapchain::Stage::Awaited);
}

XrResult ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo*) {
    // Only Composite clears this, so a swapchain left out of one frame can still be shown in the
    // next.
    Get<Swapchain>(handle).isFresh = true;
    return AdvanceImage(handle, Swapchain::Stage::Awaited, Swapchain::Stage::Released);
}

/// Four bytes to a pixel, from the bottom row up, as a display would show them.
std::vector<std::uint8_t> ShownPixels(const Swapchain& swapchain) {
    // Reading back fills the whole level, so the texture must have the script's size, not just the
    // layer's rectangle. Rows of four-byte pixels need no padding at OpenGL's default alignment.
    std::vector<std::uint8_t> bytes(script["width"].get<std::size_t>() * script["height"].get<std::size_t>() * 4);
    WithTexture(swapchain.textures[swapchain.current],
                [&] { glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data()); });
    // An sRGB image is already encoded for a display and its bytes are kept. Others are taken as
    // linear and get a gamma of 2.2: 64 becomes 136, while 0 and 255 stay. Alpha goes through the
    // same curve.
    if (swapchain.format != GL_SRGB8_ALPHA8) {
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(std::lround(255 * std::pow(byte / 255.0, 1 / 2.2)));
        }
    }
    return bytes;
}

} // namespace

XrResult Composite(const XrCompositionLayerProjection& layer) {
    // An OpenGL error stays pending until it is asked for, so one left by the game's drawing is
    // noticed here.
    if (layer.viewCount != 2 || glGetError() != GL_NO_ERROR) {
        return Refuse(XR_ERROR_LAYER_INVALID, "a layer lacks an eye, or was drawn with an OpenGL error");
    }
    for (std::size_t eye = 0; eye < layer.viewCount; ++eye) {
        const XrCompositionLayerProjectionView& view = layer.views[eye];
        auto& swapchain = Get<Swapchain>(view.subImage.swapchain);
        const auto& [corner, size] = view.subImage.imageRect;
        // Freshness is tested first so that it is used up even if the rectangle is wrong. It also
        // means that the eyes cannot share a swapchain: the second would find the image no longer
        // new.
        if (!std::exchange(swapchain.isFresh, false) || corner.x != 0 || corner.y != 0 ||
            size.width != script["width"] || size.height != script["height"]) {
            return Refuse(XR_ERROR_LAYER_INVALID, "an eye has no new and whole image");
        }
        const std::vector<std::uint8_t> bytes = ShownPixels(swapchain);
        // The file holds bare pixels without a header, so its reader must know the size: 2 by 2
        // pixels make 16 bytes.
        std::ofstream(script["pictures"][eye].get<std::string>(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));

        // Poses are reported in the stage, so the test need not know which space the game drew in.
        const auto [turn, place] = InStage(layer.space, view.pose);
        // The angles come in the order left, right, up, down. As tangents they can be compared
        // with those in the script, which LocateViews turned into angles: an angle of -45 degrees
        // is reported as about -1.
        const auto [left, right, up, down] = view.fov;
        report["views"].push_back({{"pose", {place.x, place.y, place.z, turn.x, turn.y, turn.z, turn.w}},
                                   {"tangents", {std::tan(left), std::tan(right), std::tan(up), std::tan(down)}}});
    }
    return XR_SUCCESS;
}

XrResult CreateFoveationProfileFB(XrSession, const XrFoveationProfileCreateInfoFB* info, XrFoveationProfileFB* handle) {
    if (!hasFoveation) {
        return Refuse(XR_ERROR_FUNCTION_UNSUPPORTED, "a foveation profile was asked of an instance without foveation");
    }
    FoveationProfile profile;
    if (const auto* levels =
            Find<XrFoveationLevelProfileCreateInfoFB>(info->next, XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB)) {
        profile = {levels->level, levels->dynamic, levels->verticalOffset};
    }
    return Create(handle, profile);
}

XrResult DestroyFoveationProfileFB(XrFoveationProfileFB handle) {
    return Destroy<FoveationProfile>(handle);
}

XrResult UpdateSwapchainFB(XrSwapchain handle, const XrSwapchainStateBaseHeaderFB* state) {
    // The type has to be checked before the cast below, which relies on it.
    if (state->type != XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "a swapchain was given a state that it does not know");
    }
    if (!Get<Swapchain>(handle).isFoveated) {
        return Refuse(XR_ERROR_VALIDATION_FAILURE, "a swapchain that was not made foveated was given a foveation");
    }
    const auto* foveation = reinterpret_cast<const XrSwapchainStateFoveationFB*>(state);
    // The values are copied into the report at once, so the game may destroy the profile straight
    // after this call.
    const FoveationProfile& profile = Get<FoveationProfile>(foveation->profile);
    report["foveation"].push_back({{"level", static_cast<int>(profile.level)},
                                   {"isDynamic", profile.dynamic == XR_FOVEATION_DYNAMIC_LEVEL_ENABLED_FB},
                                   {"verticalOffset", profile.verticalOffset}});
    return XR_SUCCESS;
}

// GetInstanceProcAddr merges these into its table. Composite is not among them, since EndFrame
// calls it directly.
Functions PictureFunctions() {
    return {OFFER(EnumerateEnvironmentBlendModes),
            OFFER(EnumerateViewConfigurationViews),
            OFFER(EnumerateSwapchainFormats),
            OFFER(CreateSwapchain),
            OFFER(DestroySwapchain),
            OFFER(EnumerateSwapchainImages),
            OFFER(AcquireSwapchainImage),
            OFFER(WaitSwapchainImage),
            OFFER(ReleaseSwapchainImage),
            OFFER(CreateFoveationProfileFB),
            OFFER(DestroyFoveationProfileFB),
            OFFER(UpdateSwapchainFB)};
}

} // namespace ScriptedRuntime
