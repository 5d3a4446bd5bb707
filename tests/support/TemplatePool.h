/*
 * Hands out copies of templates by name: what Destroy puts among the spares, Instantiate takes out
 * again for the next request of that name, so a copy can come back with state from its earlier
 * use.
 */
#pragma once

#include "platform/network/INetworkPool.h"
#include "platform/network/Network.h"
#include "platform/scene/Template.h"

#include <algorithm>

namespace Halvesk {

/// The simplest pool of networked objects, installed while it exists. It reuses copies and resets nothing.
class TemplatePool : public Referable, public INetworkPool {
public:
    explicit TemplatePool(std::vector<Template> templates) : templates(std::move(templates)) { Network::SetPool(this); }

    Ref<SceneObject> Instantiate(std::string_view name, const Vector3& position, const Quaternion& rotation) override {
        const auto recipe = std::ranges::find(templates, name, &Template::Name);
        if (recipe == templates.end()) {
            return nullptr;
        }
        // A spare may have become null since it was put here, so that is checked before its name
        // is read.
        const auto spare =
            std::ranges::find_if(spares, [name](SceneObject* each) { return each && each->name == name; });
        SceneObject& copy = spare == spares.end() ? recipe->InstantiateInactive() : **spare;
        // For a newly made copy this finds nothing to erase.
        std::erase(spares, &copy);
        copy.SetPose({position, rotation});
        return copy;
    }

    void Destroy(SceneObject& object) override { spares.emplace_back(object); }

private:
    std::vector<Template> templates;
    std::vector<Ref<SceneObject>> spares;
};

} // namespace Halvesk
