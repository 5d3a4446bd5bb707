/*
 * Keeps the loaded scenes and works off a queue of requests to replace, add or unload them. Load
 * and Unload only queue; AdvanceLoading carries out at most one request per call, in order. A
 * prepared scene that is added has its parts made on a second thread, while building, opening and
 * closing stay on the thread that calls AdvanceLoading. The list of scenes keeps the level first
 * and the persistent scene last, and the index arithmetic here depends on that.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/Guarded.h"
#include "platform/scene/Scheduler.h"
#include "platform/system/Log.h"
#include "platform/system/Time.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace Halvesk {
namespace {

struct SceneRecipe {
    Scenes::Builder build;
    Scenes::Preparer prepare;
    Scenes::PartsBuilder buildFromParts;
};

struct SceneRequest {
    enum class Kind { Replace, Add, Unload };

    Kind kind;
    std::string name;
    std::function<void()> done;
    /// The parts of a prepared scene that is added, on their way, and the frame from which they are built.
    std::future<Scenes::Parts> parts;
    std::int64_t buildFrame = 0;
};

std::map<std::string, SceneRecipe, std::less<>> sceneRecipes;
std::deque<SceneRequest> sceneRequests;
/// Preparations whose loads were dropped. They are let go once they end, so that dropping a load never waits.
std::vector<std::future<Scenes::Parts>> abandonedParts;

/// Prepares scenes one at a time, in the order they were asked for, on a thread of its own: what makes scenery
/// shares caches that it need not then guard against itself.
class Preparer {
public:
    Preparer() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

    std::future<Scenes::Parts> Prepare(const Scenes::Preparer& prepare) {
        std::packaged_task<Scenes::Parts()> task(prepare);
        // An exception thrown by the preparation is kept in this future and comes out of get in
        // BuildScene.
        std::future<Scenes::Parts> parts = task.get_future();
        {
            const std::scoped_lock lock(mutex);
            tasks.push_back(std::move(task));
        }
        wake.notify_one();
        return parts;
    }

    /// Forgets what waits, and returns once what is under way has ended, so that nothing runs on at exit.
    void Cancel() {
        std::unique_lock lock(mutex);
        tasks.clear();
        idle.wait(lock, [this] { return !isBusy; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request the wait returns whether a task is left, so the loop works off the
        // queue before it ends.
        while (wake.wait(lock, stop, [this] { return !tasks.empty(); })) {
            std::packaged_task<Scenes::Parts()> task = std::move(tasks.front());
            tasks.pop_front();
            isBusy = true;
            // Unlocked during the task, so that Prepare can queue more meanwhile. An empty queue
            // does not show that a task is still running, so Cancel goes by isBusy.
            lock.unlock();
            task();
            lock.lock();
            isBusy = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    bool isBusy = false;
    std::deque<std::packaged_task<Scenes::Parts()>> tasks;
    // Declared last: the thread starts once the other members exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread;
};

Preparer& ScenePreparer() {
    static Preparer preparer;
    return preparer;
}

void Drop(SceneRequest& request) {
    if (request.parts.valid()) {
        abandonedParts.push_back(std::move(request.parts));
    }
}

void LetGoOfEndedPreparations() {
    std::erase_if(abandonedParts, [](const std::future<Scenes::Parts>& parts) {
        return parts.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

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
    // Goes from the last additive scene down: with level, A, B and Persistent, size 4 gives index
    // 2 for B, then size 3 gives index 1 for A.
    while (scenes.size() > 2) {
        UnloadAdditive(scenes.size() - 2);
    }
    scenes.front()->Close();
    Scheduler::FreeAtEndOfFrame(std::exchange(scenes.front(), std::make_unique<Scene>(name)));
    // Runs after the closes, so it also drops additive loads and unloads that closing callbacks
    // asked for. Their done is not called. A pending replacement stays queued.
    std::erase_if(sceneRequests, [](SceneRequest& old) {
        if (old.kind == SceneRequest::Kind::Replace) {
            return false;
        }
        Drop(old);
        return true;
    });
    return *scenes.front();
}

void BuildScene(Scene& scene, SceneRequest& request) {
    const SceneRecipe& recipe = sceneRecipes.at(request.name);
    if (!recipe.prepare) {
        return recipe.build(scene);
    }
    // Waits here if the preparation has not ended. A load that replaces the level has no future,
    // so its prepare runs now, on this thread.
    Scenes::Parts parts = request.parts.valid() ? request.parts.get() : recipe.prepare();
    recipe.buildFromParts(scene, parts);
    scene.Keep(std::move(parts));
}

void LoadNow(SceneRequest& request) {
    auto& scenes = LoadedScenes();
    const LoadMode mode = request.kind == SceneRequest::Kind::Replace ? LoadMode::Single : LoadMode::Additive;
    Scene& scene = mode == LoadMode::Single ? ReplaceLevel(request.name)
                                            : **scenes.insert(scenes.end() - 1, std::make_unique<Scene>(request.name));
    // The scene is still closed here, so nothing in it becomes active before all of it has been
    // built.
    Guarded(&scene, [&] { BuildScene(scene, request); });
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
        // An object that is switched off hides its whole subtree, even from a match further down.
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
    sceneRecipes.insert_or_assign(std::move(name), SceneRecipe{.build = std::move(builder)});
}

void Scenes::Register(std::string name, Preparer prepare, PartsBuilder build) {
    sceneRecipes.insert_or_assign(std::move(name),
                                  SceneRecipe{.prepare = std::move(prepare), .buildFromParts = std::move(build)});
}

bool Scenes::Exists(std::string_view name) {
    return sceneRecipes.contains(name);
}

// True means that the request is queued, not that the scene is there. The done callback runs after
// the scene has opened, and is lost if the request is dropped before its turn.
bool Scenes::Load(std::string_view name, LoadMode mode, std::function<void()> done) {
    if (!Exists(name)) {
        Log::Error("There is no scene named \"{}\"", name);
        return false;
    }
    const auto kind = mode == LoadMode::Single ? SceneRequest::Kind::Replace : SceneRequest::Kind::Add;
    SceneRequest& request = sceneRequests.emplace_back(kind, std::string(name), std::move(done));
    if (const SceneRecipe& recipe = sceneRecipes.find(name)->second; recipe.prepare && mode == LoadMode::Additive) {
        request.parts = ScenePreparer().Prepare(recipe.prepare);
        // Gives the preparation a head start: a load asked for in frame 100 is built no earlier
        // than frame 100 + PreparationFrames, and the requests behind it wait as well.
        request.buildFrame = Time::Frame() + PreparationFrames;
    }
    return true;
}

void Scenes::Unload(std::string_view name) {
    // The name is looked up only when the request's turn comes; if no additive scene has it by
    // then, nothing happens.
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
    LetGoOfEndedPreparations();
    if (sceneRequests.empty() || Time::Frame() < sceneRequests.front().buildFrame) {
        return;
    }
    // Taken off the queue before the work, since ReplaceLevel filters the queue and callbacks may
    // add to it.
    SceneRequest request = std::move(sceneRequests.front());
    sceneRequests.pop_front();
    if (request.kind != SceneRequest::Kind::Unload) {
        return LoadNow(request);
    }
    // Leaves out the first and the last scene: with four loaded, only 1 and 2 are compared, and
    // the first match ends the search.
    for (std::size_t i = 1; i + 1 < LoadedScenes().size(); ++i) {
        if (LoadedScenes()[i]->Name() == request.name) {
            return UnloadAdditive(i);
        }
    }
}

void Scenes::Clear() {
    ReplaceLevel("").Open();
    LoadedScenes().back()->Close();
    // Opened again, now empty, because the other functions count on a persistent scene at the end
    // of the list.
    LoadedScenes().back()->Open();
    sceneRequests.clear();
    abandonedParts.clear();
    ScenePreparer().Cancel();
    // Comes last, as the closes above gave scenes and objects to the Scheduler to free at the end
    // of the frame.
    Scheduler::EndFrame();
}

} // namespace Halvesk
