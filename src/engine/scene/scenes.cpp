/*
 * Holds the loaded scenes as root objects, beside one kept root that outlives loads. Load and
 * Unload only queue a request and return its operation; RunOperations carries out at most one per
 * call, building or ending scenes through Lifecycle. ListRoots rebuilds the flat list of roots
 * after the set of scenes changes. Open must run before the active or kept root is asked for, and
 * Close ends everything.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"

namespace Scenes {
namespace {

// The progress a request shows while allowActivation holds it back.
constexpr float kReadyToActivate = 0.9f;

struct Request {
    std::string scene;
    std::optional<LoadSceneMode> mode;  // none: unload
    // Shared with the caller, who can still read the result after the request is erased.
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
};

std::map<std::string, Builder, std::less<>> builders;
std::vector<Request> requests;
std::vector<std::unique_ptr<Object>> loaded;  // never empty while open; the first is the active scene
std::unique_ptr<Object> kept;
std::vector<Object*> roots;
bool shuttingDown = false;

void ListRoots() {
    roots.clear();
    for (const auto& scene : loaded) roots.push_back(scene.get());
    // Last, so FindComponent searches the loaded scenes first.
    if (kept) roots.push_back(kept.get());
}

auto FindLoaded(std::string_view name) {
    return std::ranges::find(loaded, name, &Object::Name);
}

void Activate(const std::string& name, LoadSceneMode mode, const Builder& build) {
    if (mode == LoadSceneMode::Single) {
        // All scenes end before the first is freed, so an OnDestroy can still reach the others.
        for (const auto& scene : loaded) Lifecycle::End(*scene);
        loaded.clear();
    }
    // Listed before it is built, so hooks that run during Build can already find this root.
    Object& root = *loaded.emplace_back(std::make_unique<Object>(name));
    ListRoots();
    try {
        Lifecycle::Build(root, build);
    } catch (const std::exception& error) {
        // The root stays loaded but dormant, and the request still counts as done.
        Log::Exception(name, error);
    }
}

void Remove(std::string_view name) {
    const auto scene = FindLoaded(name);
    // Tested again, because requests carried out since Unload was called may have changed what is
    // loaded. Keeping the last scene keeps ActiveRoot valid.
    if (scene == loaded.end() || loaded.size() == 1) return;
    Lifecycle::End(**scene);
    loaded.erase(scene);
    ListRoots();
}

Component* FindBelow(const Object& object, bool (*test)(Component&)) {
    // Skips the whole branch, as nothing below an inactive object is active. Disabled components
    // on active objects are still tested.
    if (!object.ActiveInHierarchy()) return nullptr;
    for (Component* component : object.Components()) {
        if (test(*component)) return component;
    }
    for (const Object* child : object.Children()) {
        if (Component* found = FindBelow(*child, test)) return found;
    }
    return nullptr;
}

}  // namespace

void Register(std::string name, Builder build) {
    // Registering a name again replaces its builder.
    builders[std::move(name)] = std::move(build);
}

bool Exists(std::string_view name) {
    return builders.contains(name);
}

std::shared_ptr<SceneOperation> Load(std::string_view name, LoadSceneMode mode) {
    // An unknown name queues nothing, so RunOperations can rely on finding the builder.
    if (!Exists(name)) return nullptr;
    return requests.emplace_back(Request{std::string(name), mode}).operation;
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    if (!IsLoaded(name) || loaded.size() == 1) return nullptr;
    return requests.emplace_back(Request{std::string(name), std::nullopt}).operation;
}

bool IsLoaded(std::string_view name) {
    return FindLoaded(name) != loaded.end();
}

Object& ActiveRoot() {
    return *loaded.front();
}

Object& KeptRoot() {
    return *kept;
}

void KeepAcrossLoads(Object& object) {
    // An object already below the kept root stays where it is; any other moves directly under it
    // and keeps its place in the world.
    if (!object.IsWithin(*kept)) object.SetParent(*kept);
}

const std::vector<Object*>& Roots() {
    return roots;
}

bool ShuttingDown() {
    return shuttingDown;
}

Component* FindComponent(bool (*test)(Component&)) {
    for (const Object* root : roots) {
        if (Component* found = FindBelow(*root, test)) return found;
    }
    return nullptr;
}

void Open() {
    shuttingDown = false;
    // Made before the first scene, so that the scene's hooks can use the kept root.
    kept = std::make_unique<Object>("Kept");
    Lifecycle::Build(*kept, nullptr);
    Activate("", LoadSceneMode::Single, nullptr);
}

void RunOperations() {
    // Requests made by the scenes that come and go here wait for the next frame.
    const std::size_t count = requests.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because hooks run below may queue requests and reallocate the vector.
        const Request request = requests[i];
        request.operation->progress = kReadyToActivate;
        // A request held back does not block those behind it.
        if (!request.operation->allowActivation) continue;
        if (request.mode) {
            Activate(request.scene, *request.mode, builders.at(request.scene));
        } else {
            Remove(request.scene);
        }
        request.operation->progress = 1;
        request.operation->isDone = true;
        // One a frame, so that every scene has its first frame before the next replaces it.
        requests.erase(requests.begin() + i);
        break;
    }
}

void Close() {
    shuttingDown = true;
    // Nothing is freed until every root has ended. Sweep then clears what was doomed, but leaves
    // the roots, which have no parent, to their owners below.
    for (Object* root : roots) Lifecycle::End(*root);
    Lifecycle::Sweep();
    // Emptied before the owners free the objects it points to.
    roots.clear();
    loaded.clear();
    kept.reset();
    requests.clear();
}

}  // namespace Scenes
