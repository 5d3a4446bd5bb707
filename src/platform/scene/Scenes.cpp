#include "platform/scene/Scenes.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Log.h"

#include <deque>
#include <map>

namespace Halvesk {
namespace {

struct SceneRequest {
    enum class Kind { Replace, Add, Unload };

    Kind kind;
    std::string name;
    std::function<void()> done;
};

std::map<std::string, Scenes::Builder, std::less<>> sceneBuilders;
std::deque<SceneRequest> sceneRequests;

/// The level comes first and the persistent objects last. Never destroyed, like the objects in it, if the process
/// exits without clearing it.
std::vector<std::unique_ptr<Scene>>& LoadedScenes() {
    static auto* scenes = [] {
        auto* initial = new std::vector<std::unique_ptr<Scene>>;
        for (const char* name : {"", "Persistent"}) {
            initial->emplace_back(std::make_unique<Scene>(name))->Open();
        }
        return initial;
    }();
    return *scenes;
}

void UnloadAdditive(std::size_t index) {
    auto& scenes = LoadedScenes();
    scenes[index]->Close();
    Scheduler::FreeAtEndOfFrame(std::move(scenes[index]));
    scenes.erase(scenes.begin() + static_cast<std::ptrdiff_t>(index));
}

Scene& ReplaceLevel(const std::string& name) {
    auto& scenes = LoadedScenes();
    while (scenes.size() > 2) {
        UnloadAdditive(scenes.size() - 2);
    }
    scenes.front()->Close();
    Scheduler::FreeAtEndOfFrame(std::exchange(scenes.front(), std::make_unique<Scene>(name)));
    std::erase_if(sceneRequests, [](const SceneRequest& old) { return old.kind != SceneRequest::Kind::Replace; });
    return *scenes.front();
}

void LoadNow(const SceneRequest& request) {
    auto& scenes = LoadedScenes();
    const LoadMode mode = request.kind == SceneRequest::Kind::Replace ? LoadMode::Single : LoadMode::Additive;
    Scene& scene = mode == LoadMode::Single ? ReplaceLevel(request.name)
                                            : **scenes.insert(scenes.end() - 1, std::make_unique<Scene>(request.name));
    Guarded(&scene, [&] { sceneBuilders.at(request.name)(scene); });
    Scenes::OnSceneBuilt(scene, mode);
    scene.Open();
    Scenes::OnSceneLoaded(scene, mode);
    if (request.done) {
        Guarded(&scene, request.done);
    }
}

template <class Predicate>
SceneObject* FirstObjectIn(std::span<SceneObject* const> trees, Inactive inactive, const Predicate& matches) {
    for (SceneObject* object : trees) {
        if (inactive == Inactive::Skip && !object->IsActiveSelf()) {
            continue;
        }
        if (SceneObject* found = matches(*object) ? object : FirstObjectIn(object->Children(), inactive, matches)) {
            return found;
        }
    }
    return nullptr;
}

template <class Predicate>
SceneObject* FirstLoadedObject(Inactive inactive, const Predicate& matches) {
    for (const auto& scene : LoadedScenes()) {
        if (SceneObject* found = FirstObjectIn(scene->Roots(), inactive, matches)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Scenes::Register(std::string name, Builder builder) {
    sceneBuilders.insert_or_assign(std::move(name), std::move(builder));
}

bool Scenes::Exists(std::string_view name) {
    return sceneBuilders.contains(name);
}

bool Scenes::Load(std::string_view name, LoadMode mode, std::function<void()> done) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return false;
    }
    const auto kind = mode == LoadMode::Single ? SceneRequest::Kind::Replace : SceneRequest::Kind::Add;
    sceneRequests.push_back({kind, std::string(name), std::move(done)});
    return true;
}

void Scenes::Unload(std::string_view name) {
    sceneRequests.push_back({SceneRequest::Kind::Unload, std::string(name), {}});
}

bool Scenes::IsLoading() {
    return !sceneRequests.empty();
}

Scene& Scenes::Active() {
    return *LoadedScenes().front();
}

void Scenes::MakePersistent(SceneObject& object) {
    object.MoveTo(*LoadedScenes().back());
}

std::span<const std::unique_ptr<Scene>> Scenes::Loaded() {
    return LoadedScenes();
}

Ref<SceneObject> Scenes::FindObject(std::string_view name, Inactive inactive) {
    return FirstLoadedObject(inactive, [name](const SceneObject& object) { return object.name == name; });
}

Ref<SceneObject> Scenes::FindTagged(std::string_view tag) {
    return FirstLoadedObject(Inactive::Skip, [tag](const SceneObject& object) { return object.tag == tag; });
}

void Scenes::AdvanceLoading() {
    if (sceneRequests.empty()) {
        return;
    }
    const SceneRequest request = std::move(sceneRequests.front());
    sceneRequests.pop_front();
    if (request.kind != SceneRequest::Kind::Unload) {
        return LoadNow(request);
    }
    for (std::size_t i = 1; i + 1 < LoadedScenes().size(); ++i) {
        if (LoadedScenes()[i]->Name() == request.name) {
            return UnloadAdditive(i);
        }
    }
}

void Scenes::Clear() {
    ReplaceLevel("").Open();
    LoadedScenes().back()->Close();
    LoadedScenes().back()->Open();
    sceneRequests.clear();
    Scheduler::EndFrame();
}

} // namespace Halvesk
