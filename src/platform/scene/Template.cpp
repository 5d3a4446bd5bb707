/*
 * Builds an object tree by running the shared recipe's builder on a fresh root in a private scene,
 * then moves the tree into the level or below a parent, where it can wake. The prototype is built
 * in the same way but stays behind, and all copies of a template share it.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

struct Template::Recipe {
    std::string name;
    Builder builder;
    Ref<SceneObject> prototype;
};

Template::Template(std::string name, Builder builder)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder), {}})) {}

const std::string& Template::Name() const {
    return CheckedRecipe().name;
}

SceneObject& Template::Instantiate(const Vector3& position, const Quaternion& rotation) const {
    SceneObject& copy = Build();
    copy.SetLocalPose({position, rotation});
    copy.MoveTo(Scenes::Active());
    return copy;
}

SceneObject& Template::Instantiate(SceneObject& parent) const {
    SceneObject& copy = Build();
    copy.SetParent(&parent, Keep::LocalPose);
    return copy;
}

SceneObject& Template::InstantiateInactive() const {
    SceneObject& copy = Build();
    // Must come before the move, which would otherwise wake the copy.
    copy.SetActive(false);
    copy.MoveTo(Scenes::Active());
    return copy;
}

const SceneObject& Template::Prototype() const {
    if (!CheckedRecipe().prototype) {
        recipe->prototype = Build();
    }
    return *recipe->prototype;
}

Template::Recipe& Template::CheckedRecipe() const {
    if (!recipe) {
        FollowEmptyReference();
    }
    return *recipe;
}

SceneObject& Template::Build() const {
    // A scene that never opens. It keeps the prototypes until the process ends.
    static auto* workshop = new Scene("Workshop");
    SceneObject& root = workshop->Add(Name());
    // Name() has already gone through CheckedRecipe, so the recipe is not empty here.
    recipe->builder(root);
    return root;
}

} // namespace Halvesk
