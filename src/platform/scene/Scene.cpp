#include "platform/scene/Scene.h"

namespace Halvesk {

SceneObject& Scene::Add(std::string objectName, const Vector3& position, const Quaternion& rotation) {
    return Add(std::move(objectName), Pose{position, rotation});
}

SceneObject& Scene::Add(std::string objectName, const Pose& pose) {
    auto* root = new SceneObject(std::move(objectName));
    root->isActive = isOpen;
    root->SetLocalPose(pose);
    root->Link(nullptr, this);
    return *root;
}

void Scene::Open() {
    isOpen = true;
    SceneObject::RefreshActivity(roots);
}

void Scene::Close() {
    isOpen = false;
    SceneObject::RefreshActivity(roots);
    // All are told before any is gone, so that a farewell may still follow its references.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        roots[i]->RetireTree();
    }
    while (!roots.empty()) {
        roots.back()->DestroyNow();
    }
    kept.reset();
}

} // namespace Halvesk
