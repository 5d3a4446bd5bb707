#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Halvesk {

/// A single load replaces every loaded scene; an additive one joins them.
enum class LoadMode { Single, Additive };

/// The scenes that exist and those that are loaded. Loads and unloads are queued, and one is done in each frame.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    /// The scene is complete, but nothing in it has woken.
    static inline Event<Scene&, LoadMode> OnSceneBuilt;
    /// The scene has woken and is enabled, but nothing in it has started.
    static inline Event<Scene&, LoadMode> OnSceneLoaded;

    static void Register(std::string name, Builder builder);

    /// What a scene is made of, worked out away from the frames, and kept by the scene until it is unloaded.
    using Parts = std::shared_ptr<const void>;
    using Preparer = std::function<Parts()>;
    using PartsBuilder = std::function<void(Scene&, const Parts&)>;
    /// How many frames an additive load of a prepared scene leaves its preparation before it builds the scene. The
    /// frames go on meanwhile; should the preparation take longer, the frame at the end of that time waits for it,
    /// so that the same frames load it in every run.
    static constexpr std::int64_t PreparationFrames = 45;

    /// A scene whose heavy part, `prepare`, runs on a thread of its own, and whose `build` only places what it made.
    /// Loaded additively it costs the frames no more than its building; a single load waits for it.
    static void Register(std::string name, Preparer prepare, PartsBuilder build);
    /// Casts what a preparer made back to what it is.
    template <class T>
    static const T& PartsOf(const Parts& parts) {
        return *static_cast<const T*>(parts.get());
    }
    static bool Exists(std::string_view name);

    /// `done` runs after OnSceneLoaded. An unknown name logs an error and returns false. A single load drops the
    /// additive loads and unloads that were asked for in the level which it replaces.
    static bool Load(std::string_view name, LoadMode mode = LoadMode::Single, std::function<void()> done = {});
    static void Unload(std::string_view name);
    static bool IsLoading();

    /// The level: the scene of the last single load. New objects go there.
    static Scene& Active();
    /// Moves the object out of its scene, to a root that no load destroys.
    static void MakePersistent(SceneObject& object);
    /// The level, the additive scenes in the order they were loaded, then the persistent objects.
    static std::span<const std::unique_ptr<Scene>> Loaded();

    /// The first component of that class or interface in the loaded scenes. This walks every tree: keep the result.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const auto& scene : Loaded()) {
            if (const Ref<T> found = scene->Find<T>(inactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const auto& scene : Loaded()) {
            const std::vector<Ref<T>> found = scene->FindAll<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    /// The first object with that name, or with that tag.
    static Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
    static Ref<SceneObject> FindTagged(std::string_view tag);

    /// Does the next queued load or unload.
    static void AdvanceLoading();
    /// Destroys everything, the persistent objects too, and leaves an empty level.
    static void Clear();
};

} // namespace Halvesk
