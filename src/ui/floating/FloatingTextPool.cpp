#include "ui/floating/FloatingTextPool.h"

namespace Halvesk {

SceneObject& FloatingTextFactory::Create() {
    SceneObject& text = floatingTextPrefab.Instantiate(Object());
    text.Get<FloatTextCanvas>()->SetDefaultValues();
    text.SetActive(false);
    return text;
}

void FloatingTextPool::Awake() {
    if (!TryClaimInstance()) {
        Object().Destroy();
    }
}

void FloatingTextPool::CreateFloatingTextPool() {
    for (int count = 0; count < poolSize; ++count) {
        SpawnNewFloatingText();
    }
}

void FloatingTextPool::SpawnNewFloatingText() {
    const Ref<FloatTextCanvas> text = floatingTextFactory->Create().Get<FloatTextCanvas>();
    text->ShouldBackToPool = true;
    Return(*text);
}

Ref<FloatTextCanvas> FloatingTextPool::GetFloatingText() {
    if (floatingTextQueue.empty()) {
        SpawnNewFloatingText();
    }
    const Ref<FloatTextCanvas> text = floatingTextQueue.front();
    floatingTextQueue.erase(floatingTextQueue.begin());
    return text;
}

Ref<FloatTextCanvas> FloatingTextPool::ShowInView(const std::string& message, const Color& color, float time,
                                                  float distance, float size) {
    const Ref<FloatTextCanvas> text = GetFloatingText()->Initialize(color);
    if (const Ref<SceneObject> eye = FloatTextCanvas::MainCamera()) {
        text->StartMovingText(eye->Position() + eye->Forward() * distance, eye->Rotation(), Vector3{size}, message,
                              time);
        text->Object().SetActive(true);
    }
    return text;
}

} // namespace Halvesk
