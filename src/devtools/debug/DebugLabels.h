#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class RouteController;
class Text;
class TrailRenderer;

/// Draws the way that an enemy walks in the colour of the branch of the routes that it took: the colour of the first
/// route point that it heads for. When it goes back to its pool, what it walked stays drawn where it was.
class DebugOrcTrailController : public Component, public IResetable {
public:
    Ref<TrailRenderer> trailRenderer;
    Ref<RouteController> routeController;

    bool ColorPicked() const { return colorPicked; }
    void ResetElement() override;

private:
    void FixedUpdate() override;
    void Destroyed() override;

    bool colorPicked = false;
};

/// Writes the name of an object on the 3D text below it, when the scene starts.
class OrcNamer : public Component {
public:
    Ref<SceneObject> nameObject;

private:
    void Start() override;
};

/// Labels a teleport platform with the name of its object, outside release builds.
class TeleportDebuger : public Component {
public:
    bool active = true;
    Ref<Text> textID;
    /// Off until the label is written on it.
    Ref<SceneObject> DebugCanvas;

private:
    void Awake() override;
};

/// Shows the name of a room that this client has just created.
class debugtext : public Component {
public:
    static constexpr std::string_view Label = "Created room: ";

    Ref<Text> text1;
    Ref<Text> text2;

private:
    void Enabled() override;
    void OnCreatedRoom();
};

/// Strips an object and all below it, active or not, down to what is seen: its renderers and the shapes that they
/// draw. The objects remain.
class RemoveComponentName : public Component {
public:
    void RemoveComponents();
};

} // namespace Halvesk
