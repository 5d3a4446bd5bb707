#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

#include <span>
#include <vector>

namespace Halvesk {

class Collider;
class LineRenderer;
class ParticleSystem;
class PlayerMaterialsColorSetter;
class MeshRenderer;

/// Fades one player's model, without touching the materials that it shares with others. A ghost does not fade.
class PlayerModelFadingController : public NetworkedComponent, public IResetable {
public:
    /// True for fading in. Raised by every call of Fade that starts or continues a fade.
    Event<bool> StartedFading;

    // Set by the template.
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<MeshRenderer>> localPlayerDisabledRenderers;
    /// What the hands hold. These fade too, but the equipment decides which of them are switched on.
    std::vector<Ref<MeshRenderer>> heldRenderers;
    std::vector<Ref<LineRenderer>> bowStrings;
    /// Alpha per second.
    float fadingSpeed = 0.05f;
    /// On only while the model is fully visible.
    std::vector<Ref<Collider>> collidersOfFadedElements;

    float Alpha() const { return alpha; }
    void Fade(bool shouldFadeIn);
    void DisableLocalPlayerRenderers();
    void Initialize(std::span<const Ref<MeshRenderer>> initialRenderers);
    void AddRenderer(Ref<MeshRenderer> renderer);
    void SetReferences(Ref<PlayerMaterialsColorSetter> setter) { playerMaterialsColorSetter = setter; }
    void ResetElement() override;

private:
    void Enabled() override;
    void Update() override;

    void OnMaterialsChanged(bool areFadable);
    template <class Action>
    void ForEachRenderer(Action action);
    void WriteAlpha();
    void ShowRenderers(bool shown);
    void UpdateColliders();

    bool isFading = false;
    float fadingChange = 0;
    float alpha = 1;
    std::vector<Ref<MeshRenderer>> runTimeSetRenderers;
    Ref<PlayerMaterialsColorSetter> playerMaterialsColorSetter;
    bool areFadableMaterials = false;
    bool isOwnModel = false;
};

/// Stops and starts a model's particles with its fade.
class PlayerParticlesFader : public Component {
public:
    Ref<PlayerModelFadingController> playerFadingController;
    std::vector<Ref<ParticleSystem>> particles;

private:
    void Enabled() override;
    void FollowFade(bool isFadingIn);
};

} // namespace Halvesk
