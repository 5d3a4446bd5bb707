#pragma once

#include "platform/scene/SceneService.h"
#include "platform/scene/Template.h"
#include "ui/floating/FloatTextCanvas.h"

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
    // Set by the scene.
    /// On this object or below it.
    Ref<FloatingTextFactory> floatingTextFactory;
    int poolSize = 12;

    /// An inactive text, which comes back by itself when it is next disabled.
    Ref<FloatTextCanvas> GetFloatingText();
    void Return(FloatTextCanvas& text) { floatingTextQueue.emplace_back(text); }
    /// Makes `poolSize` more texts.
    void CreateFloatingTextPool();

    /// Shows a text `distance` in front of the eye; `size` scales it. Without an eye the text stays inactive.
    Ref<FloatTextCanvas> ShowInView(const std::string& message, const Color& color, float time, float distance,
                                    float size);

private:
    void Awake() override;
    void Start() override { CreateFloatingTextPool(); }

    void SpawnNewFloatingText();

    std::vector<Ref<FloatTextCanvas>> floatingTextQueue;
};

} // namespace Halvesk
