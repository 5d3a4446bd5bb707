/*
 * Keeps floating texts ready in a queue, so that showing one seldom has to make a new one. Start
 * fills the queue; ShowInView takes a text from the front, sets it up and activates it, and Return
 * puts one in at the back. The one that has waited longest is thus used next.
 */
#include "ui/floating/FloatingTextPool.h"

#include "platform/system/Strings.h"
#include "platform/widgets/Markup.h"

#include <algorithm>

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
    // An empty queue is topped up with one text first, so front() has something to give.
    if (floatingTextQueue.empty()) {
        SpawnNewFloatingText();
    }
    const Ref<FloatTextCanvas> text = floatingTextQueue.front();
    floatingTextQueue.erase(floatingTextQueue.begin());
    return text;
}

Ref<FloatTextCanvas> FloatingTextPool::ShowInView(const std::string& message, const Color& color, float time,
                                                  float distance, float size) {
    // A text taken out goes back only once it has been shown and disabled.
    const Ref<SceneObject> eye = FloatTextCanvas::MainCamera();
    if (!eye) {
        return nullptr;
    }
    const Ref<FloatTextCanvas> text = GetFloatingText()->Initialize(color);
    // Placed and filled while still inactive, so it doesn't appear with what it showed before.
    text->StartMovingText(eye->Position() + eye->Forward() * distance, eye->Rotation(), Vector3{size}, message, time);
    text->Object().SetActive(true);
    return text;
}

FloatingTextPool::PeerMessage FloatingTextPool::FromPeer(std::string_view message, float time) {
    // Cut before escaping, so the limit counts the sender's own characters. A time of 25 becomes
    // 10, 4 stays 4, and 0 or less becomes 10.
    return {.text = EscapeMarkup(FirstCharacters(message, MaxPeerMessageLength)),
            .time = time > 0 ? std::min(time, MaxPeerMessageSeconds) : MaxPeerMessageSeconds};
}

} // namespace Halvesk
