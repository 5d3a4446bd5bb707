#pragma once

#include "platform/scene/SceneService.h"
#include "platform/scene/Template.h"
#include "ui/floating/FloatTextCanvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// Makes floating texts below its object.
class FloatingTextFactory : public Component {
public:
    /// Its root is inactive, and its FloatTextCanvas disabled.
    Template floatingTextPrefab;

    SceneObject& Create();
};

/// The scene's stock of floating texts. It grows when it runs out.
class FloatingTextPool : public Component, public SceneService<FloatingTextPool> {
public:
    /// What another player may have shown: its text shows as it is, with no tags of its own, at most this long.
    static constexpr int MaxPeerMessageLength = 160;
    /// A message from another player stays at most this many seconds, and never for ever.
    static constexpr float MaxPeerMessageSeconds = 10;
    static constexpr float MaxPeerMessageDistance = 20;

    struct PeerMessage {
        std::string text;
        float time = 0;
    };
    /// A message as another player's call asks for it, within those bounds.
    static PeerMessage FromPeer(std::string_view message, float time);

    // Set by the scene.
    /// On this object or below it.
    Ref<FloatingTextFactory> floatingTextFactory;
    int poolSize = 12;

    /// An inactive text, which comes back by itself when it is next disabled.
    Ref<FloatTextCanvas> GetFloatingText();
    void Return(FloatTextCanvas& text) { floatingTextQueue.emplace_back(text); }
    /// Makes `poolSize` more texts.
    void CreateFloatingTextPool();

    /// Shows a text `distance` in front of the eye; `size` scales it. Without an eye it shows nothing, takes no text
    /// from the pool and returns an empty reference.
    Ref<FloatTextCanvas> ShowInView(const std::string& message, const Color& color, float time, float distance,
                                    float size);

private:
    void Awake() override;
    void Start() override { CreateFloatingTextPool(); }

    void SpawnNewFloatingText();

    std::vector<Ref<FloatTextCanvas>> floatingTextQueue;
};

} // namespace Halvesk
