/*
 * Separate helpers that put names and routes on view, and one that strips objects of components.
 * The trail has a cycle: it waits without colour until a route point is known, draws in that
 * colour, and on reset leaves a copy behind and waits again. `colorPicked` tells the two states
 * apart.
 */
#include "devtools/debug/DebugLabels.h"

#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkRoom.h"
#include "platform/rendering/Drawable.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

// Asks on each physics step until the route has a current point, then stops asking. Later points
// do not change the colour before the next reset.
void DebugOrcTrailController::FixedUpdate() {
    if (colorPicked || !routeController || !trailRenderer) {
        return;
    }
    if (const Ref<RoutePoint> point = routeController->CurrentRoutePoint()) {
        trailRenderer->gradient = Gradient(point->debugRoutePointColor);
        colorPicked = true;
    }
}

void DebugOrcTrailController::ResetElement() {
    if (trailRenderer && colorPicked && trailRenderer->Points().size() > 1) {
        // The pool takes the enemy back, not the way it came.
        SceneObject& left = Object().OwningScene().Add(Object().name + "Trail");
        auto& trail = left.Add<TrailRenderer>();
        // Copies only the style part of the renderer. The points, the endless lifetime and the
        // stopped emission are set apart, so that the copy neither fades nor grows.
        static_cast<RibbonStyle&>(trail) = *trailRenderer;
        trail.lifetime = Infinity;
        trail.isEmitting = false;
        trail.AddPoints(trailRenderer->Points());
    }
    if (trailRenderer) {
        trailRenderer->Clear();
        // Transparent until the next walk has its colour, so the start of a reused enemy's trail
        // is not drawn in the old one.
        trailRenderer->gradient = Gradient(Colors::Clear);
    }
    colorPicked = false;
}

void DebugOrcTrailController::Destroyed() {
    if (trailRenderer && trailRenderer->Object().Parent()) {
        trailRenderer->Object().SetParent(nullptr);
    }
}

void OrcNamer::Start() {
    if (const Ref<Text> text = Object().GetInChildren<Text>(Inactive::Include); text && nameObject) {
        text->text = nameObject->name;
    }
}

void TeleportDebuger::Awake() {
    if (GameInfoCore::isReleaseBuild || !active) {
        return;
    }
    if (DebugCanvas) {
        DebugCanvas->SetActive(true);
    }
    if (textID) {
        textID->text = Object().name;
    }
}

void debugtext::Enabled() {
    WhileEnabled(Network::OnCreatedRoom, &debugtext::OnCreatedRoom);
}

void debugtext::OnCreatedRoom() {
    if (const Ref<NetworkRoom> room = Network::CurrentRoom(); room && text2) {
        text2->text = std::string(Label) + room->Name();
    }
}

void RemoveComponentName::RemoveComponents() {
    std::vector<Ref<Component>> doomed = Object().GetAllInChildren<Component>(Inactive::Include);
    std::erase_if(doomed, [](const Ref<Component>& each) { return dynamic_cast<const Drawable*>(each.Get()); });
    for (const Ref<Component>& component : doomed) {
        // This component is in the list as well. It is passed over here and destroyed as the last
        // step, because the loop still runs in its own method.
        if (component && component.Get() != this) {
            component->DestroyNow();
        }
    }
    DestroyNow();
}

} // namespace Halvesk
