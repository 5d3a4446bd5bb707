/*
 * Gives physics tests a component that turns contact callbacks into lines of text, and a flat
 * square to stand on. Each entry is logged before the matching hook runs, so a hook already finds
 * its own contact in the log.
 */
#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/SceneTest.h"

namespace Halvesk {

/// Writes down the contacts of its object as "enter Wall", "stay Zone" and so on.
class ContactLog : public Component {
public:
    // In order of arrival. Solid contacts write hit and leave, triggers write enter, stay and
    // exit.
    std::vector<std::string> lines;
    // Either hook may stay empty; it is tested before each call.
    std::function<void(const Collision&)> onCollision;
    std::function<void(Collider&)> onTrigger;

    /// Without the stays.
    std::vector<std::string> Changes() const {
        // Works on a copy, so the full log stays as it was.
        std::vector<std::string> changes = lines;
        std::erase_if(changes, [](const std::string& line) { return line.starts_with("stay"); });
        return changes;
    }

    void CollisionEntered(const Collision& collision) override {
        lines.push_back("hit " + collision.object->name);
        if (onCollision) {
            onCollision(collision);
        }
    }
    void CollisionExited(const Collision& collision) override { lines.push_back("leave " + collision.object->name); }
    void TriggerEntered(Collider& other) override {
        lines.push_back("enter " + other.Object().name);
        if (onTrigger) {
            onTrigger(other);
        }
    }
    void TriggerStayed(Collider& other) override { lines.push_back("stay " + other.Object().name); }
    void TriggerExited(Collider& other) override { lines.push_back("exit " + other.Object().name); }
};

/// A level square of two triangles.
inline MeshShape SquareMesh(float half) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
    // Both triangles share the diagonal from 0 to 2 and run the same way round, so by the
    // right-hand rule both face up.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return {mesh};
}

} // namespace Halvesk
