/*
 * Drives the life of objects and components from creation to freeing. A new component gets Awake
 * and OnEnable at once, or later when its batch ends or its object turns active; it then waits in
 * the start queue, and the frame passes skip it until RunStarts has started it. Destroying first
 * marks, then runs callbacks, then frees, usually in FlushDestroys. Hooks may create, disable or
 * destroy things while a pass runs, so flags are set before a hook is called, state is checked
 * again after it, and queues are swapped out before they are walked.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"

namespace engine {

World::World() { current_ = this; }

World::~World() {
  // Tear everything down without callbacks into a half-dead engine: OnDestroy still runs.
  // Every object is marked first (as when a scene goes), so that the OnDisable of one cannot
  // reach another that is about to go too (a trigger exit, say).
  std::vector<GameObject*> roots = roots_;
  // Walks a copy, since callbacks and Delete can change roots_.
  for (GameObject* root : roots)
    if (!root->destroyed_) MarkDestroyed(root);
  for (GameObject* root : roots) RunDestroyCallbacks(root);
  DeleteAll(roots);
  roots_.clear();
  // A world constructed after this one has already taken over current_ and must keep it.
  if (current_ == this) current_ = nullptr;
}

// Needs a live World; TryGet is for callers that may run without one.
World& World::Get() { return *current_; }

// An exception ends only the hook that threw it, so the rest of the pass still runs. Callers set
// their flags beforehand, which means a hook that throws is not tried again.
void World::Invoke(Component* c, void (Component::*hook)(), const char* hookName) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    Log::Error(std::string("[") + hookName + "] " + c->gameObject()->name + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("[") + hookName + "] " + c->gameObject()->name + ": unknown error");
  }
}

// ---- creation and activation ----

void World::OnObjectCreated(GameObject* go, Transform* parent) {
  ++objectCount_;
  if (parent) {
    // Both directions of the link are set here, and the child takes over its parent's scene and
    // active state.
    go->transform_.parent_ = parent;
    parent->children_.push_back(&go->transform_);
    go->scene_ = parent->gameObject()->scene_;
    go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    go->scene_ = activeScene_;
    roots_.push_back(go);
  }
  if (batchDepth_ > 0) {
    go->inBatch_ = true;
    batch_.push_back(go);
  }
}

void World::OnComponentAdded(Component* c) {
  components_.push_back(c);
  // Sorted by hook once, at creation, so that a frame pass does not visit components without that
  // hook. Batched and inactive ones are listed too; the passes skip them until they have started.
  if (c->frameHooks_ & kHookFixedUpdate) fixedUpdaters_.push_back(c);
  if (c->frameHooks_ & kHookUpdate) updaters_.push_back(c);
  if (c->frameHooks_ & kHookLateUpdate) lateUpdaters_.push_back(c);
  GameObject* go = c->gameObject_;
  // A batched object is woken by EndBatch, an inactive one by OnActivated.
  if (go->inBatch_ || !go->activeInHierarchy_) return;
  // Set before the call, so that a Wake triggered from inside Awake does not run it a second time.
  c->awoken_ = true;
  Invoke(c, &Component::Awake, "Awake");
  if (c->destroyed_ || go->destroyed_) return;
  // Awake may have disabled the component, turned its object off, or toggled it so that OnEnable
  // has already run.
  if (c->enabled_ && go->activeInHierarchy_ && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    Invoke(c, &Component::OnEnable, "OnEnable");
  }
  QueueStart(c);
}

void World::Wake(const std::vector<GameObject*>& objects) {
  // Every Awake first, then every OnEnable. Components added by an Awake wake themselves.
  for (GameObject* go : objects) {
    if (go->destroyed_ || !go->activeInHierarchy_) continue;
    // Indexed, with the size read each round, because an Awake that adds a component can
    // reallocate the vector.
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->awoken_ || c->destroyed_) continue;
      c->awoken_ = true;
      Invoke(c, &Component::Awake, "Awake");
      if (go->destroyed_ || !go->activeInHierarchy_) break;
    }
  }
  for (GameObject* go : objects) {
    if (go->destroyed_ || !go->activeInHierarchy_) continue;
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // enabledCalled_ filters out components that an Awake added, which have already had their
      // OnEnable.
      if (!c->awoken_ || c->destroyed_ || !c->enabled_ || c->enabledCalled_) continue;
      c->enabledCalled_ = true;
      Invoke(c, &Component::OnEnable, "OnEnable");
      QueueStart(c);
      if (go->destroyed_ || !go->activeInHierarchy_) break;
    }
  }
  // Also queues components that woke disabled and were passed over above; QueueStart ignores those
  // already queued.
  for (GameObject* go : objects)
    for (auto& c : go->components_)
      if (c->awoken_ && !c->destroyed_) QueueStart(c.get());
}

void World::OnActivated(const std::vector<GameObject*>& turnedOn) {
  std::vector<GameObject*> ready;
  ready.reserve(turnedOn.size());
  // Members of an open batch are left for EndBatch, so that they wake together with the others.
  for (GameObject* go : turnedOn)
    if (!go->inBatch_) ready.push_back(go);
  if (!ready.empty()) Wake(ready);
}

void World::OnDeactivated(const std::vector<GameObject*>& turnedOff) {
  RoutineScheduler* sched = RoutineScheduler::TryGet();
  for (GameObject* go : turnedOff) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      // Routines stop for every component of the object, even one that never had its OnEnable.
      if (sched) sched->StopOwner(c);
      if (c->enabledCalled_ && !c->destroyed_) {
        // Cleared before the call, so OnDisable runs once per OnEnable even if the hook turns the
        // object off again.
        c->enabledCalled_ = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
      }
    }
  }
}

void World::OnComponentEnabledChanged(Component* c, bool enabled) {
  GameObject* go = c->gameObject_;
  // Before Awake a change of enabled needs no hook: Wake reads the flag when the time comes.
  if (!go || go->inBatch_ || !c->awoken_ || !go->activeInHierarchy_) return;
  if (enabled && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    Invoke(c, &Component::OnEnable, "OnEnable");
    QueueStart(c);
  } else if (!enabled && c->enabledCalled_) {
    c->enabledCalled_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
  }
}

void World::QueueStart(Component* c) {
  // Start runs once in a component's life, and inStartQueue_ keeps repeated enabling from queueing
  // it twice.
  if (c->started_ || c->inStartQueue_ || c->destroyed_) return;
  c->inStartQueue_ = true;
  startQueue_.push_back(c);
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost EndBatch wakes anything: after two BeginBatch calls the first EndBatch
  // lowers the depth to 1 and returns, the second reaches 0. An unmatched call does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<GameObject*> batch;
  // Leaves batch_ empty, so that a hook run by Wake can open a batch of its own.
  batch.swap(batch_);
  // All flags are cleared before the first Awake; otherwise a component that it adds to another
  // object of the batch would not wake itself.
  for (GameObject* go : batch) go->inBatch_ = false;
  Wake(batch);
}

// ---- scenes ----

std::vector<GameObject*> World::Roots(SceneId scene) const {
  std::vector<GameObject*> out;
  for (GameObject* go : roots_)
    if (go->scene_ == scene && !go->destroyed_) out.push_back(go);
  return out;
}

void World::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // The whole tree moves, even when a child was passed in, so that no tree is split between two
  // scenes.
  GameObject* root = go->transform_.root()->gameObject();
  root->VisitSubtree(true, [](GameObject* o) {
    o->scene_ = kPersistentScene;
    return true;
  });
}

void World::DestroyScene(SceneId scene) {
  std::vector<GameObject*> doomed;
  // Roots already marked by Destroy are taken too, so they are freed now with the rest of the
  // scene.
  for (GameObject* go : roots_)
    if (go->scene_ == scene) doomed.push_back(go);
  for (GameObject* go : doomed)
    if (!go->destroyed_) MarkDestroyed(go);
  // FlushDestroys comes to these objects again, but destroyCallbacksRun_ keeps each callback from
  // running twice.
  for (GameObject* go : doomed) RunDestroyCallbacks(go);
  // Free them with the frame's other destroys (roots already queued by Destroy stay queued once).
  std::unordered_set<const GameObject*> queued(pendingObjects_.begin(), pendingObjects_.end());
  for (GameObject* go : doomed)
    if (!queued.contains(go)) pendingObjects_.push_back(go);
  FlushDestroys();
}

void World::RemoveRoot(GameObject* go) { std::erase(roots_, go); }
void World::AddRoot(GameObject* go) { roots_.push_back(go); }
// Returns -1 for an object that is not in the root list.
int World::RootIndex(const GameObject* go) const {
  auto it = std::find(roots_.begin(), roots_.end(), go);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

// ---- lookups ----

GameObject* World::Find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, false);
  GameObject* found = nullptr;
  for (GameObject* root : roots_) {
    if (found) break;
    root->VisitSubtree(false, [&](GameObject* go) {
      if (go->name == nameOrPath) found = go;
      return found == nullptr;
    });
  }
  return found;
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
  // One leading slash is optional: "/A/B" and "A/B" both look for root A and then "B" below it.
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* root : roots_) {
    if (root->destroyed_ || root->name != rootName) continue;
    Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
    // Roots can share a name, so a failed match moves on to the next root instead of giving up.
    if (!t) continue;
    if (!includeInactive && !t->gameObject()->activeInHierarchy_) continue;
    return t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindObjectsWithNameContaining(std::string_view text, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* root : roots_)
    root->VisitSubtree(includeInactive, [&](GameObject* go) {
      // Case matters, and an empty text matches every name.
      if (go->name.find(text) != std::string::npos) out.push_back(go);
      return true;
    });
  return out;
}

// ---- destruction ----

void World::MarkDestroyed(GameObject* go) {
  RoutineScheduler* sched = RoutineScheduler::TryGet();
  std::vector<Transform*> stack{go->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* o = t->gameObject();
    // Skips repeated marking, but the children are still walked, since one may have been added
    // after its parent was marked.
    if (!o->destroyed_) {
      o->destroyed_ = true;
      for (auto& c : o->components_) {
        c->destroyed_ = true;
        if (sched) sched->StopOwner(c.get());
        HandleTable::Retire(c->id_);
      }
      HandleTable::Retire(o->id_);
    }
    for (Transform* ch : t->children()) stack.push_back(ch);
  }
  componentsDirty_ = true;
}

void World::Destroy(GameObject* go, float delaySeconds) {
  // Destroying a parent marks its subtree, so a later Destroy of a child ends here and is not
  // queued behind the parent that frees it.
  if (!go || go->destroyed_) return;
  if (delaySeconds > 0) {
    // The object stays fully alive until it is due: a delay of 2 asked for at time 10 falls due at
    // 12. The Ref lets FlushDestroys drop the entry if the object goes earlier.
    delayed_.push_back({Ref<GameObject>(go), Time::TimeSinceStart() + delaySeconds});
    return;
  }
  MarkDestroyed(go);
  pendingObjects_.push_back(go);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  // From here on the passes skip it, while its callbacks and its memory wait for FlushDestroys.
  c->destroyed_ = true;
  if (auto* sched = RoutineScheduler::TryGet()) sched->StopOwner(c);
  HandleTable::Retire(c->id_);
  componentsDirty_ = true;
  pendingComponents_.push_back(c);
}

void World::DestroyImmediate(GameObject* go) {
  if (!go) return;
  if (!go->destroyed_) MarkDestroyed(go);
  RunDestroyCallbacks(go);
  // It may have been queued by an earlier Destroy, and the next flush would then free it a second
  // time.
  std::erase(pendingObjects_, go);
  // The pass lists and the start queue hold raw pointers, so they must let go before Delete frees
  // the components.
  EraseDestroyedComponents();
  std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
  Delete(go);
}

void World::RunDestroyCallbacks(GameObject* root) {
  std::vector<GameObject*> order;
  std::vector<Transform*> stack{root->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    order.push_back(t->gameObject());
    const auto& ch = t->children();
    // Pushed in reverse so that the first child is popped first: a root with children A and B
    // gives root, A, everything below A, then B.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* go : order) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyCallbacksRun_) continue;
      c->destroyCallbacksRun_ = true;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
      }
      // A component that never woke gets no OnDestroy either.
      if (c->awoken_) Invoke(c, &Component::OnDestroy, "OnDestroy");
    }
  }
}

void World::Delete(GameObject* go) {
  Transform* parent = go->transform_.parent_;
  if (parent) {
    std::erase(parent->children_, &go->transform_);
  } else if (!go->leftRoots_) {
    std::erase(roots_, go);
  }
  // The subtree is gathered before anything is freed, because the walk reads transforms that live
  // inside the objects.
  std::vector<Transform*> stack{go->transform()};
  std::vector<GameObject*> all;
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    all.push_back(t->gameObject());
    for (Transform* ch : t->children()) stack.push_back(ch);
  }
  // Components go first, so their destructors run while every object of the subtree still exists.
  for (GameObject* o : all) {
    o->components_.clear();
    --objectCount_;
  }
  for (GameObject* o : all) delete o;
}

void World::DeleteAll(const std::vector<GameObject*>& objects) {
  // Roots leave the root list in one pass: one search of it per root is quadratic when a
  // scene's worth of them goes at once.
  bool anyRoot = false;
  for (GameObject* go : objects)
    if (!go->transform_.parent_) go->leftRoots_ = anyRoot = true;
  if (anyRoot) std::erase_if(roots_, [](const GameObject* go) { return go->leftRoots_; });
  for (GameObject* go : objects) Delete(go);
}

void World::FlushDestroys() {
  if (!delayed_.empty()) {
    const double now = Time::TimeSinceStart();
    std::vector<Delayed> keep;
    std::vector<GameObject*> due;
    for (auto& d : delayed_) {
      // The object was destroyed some other way before its time came.
      if (!d.object) continue;
      if (now >= d.due) {
        due.push_back(d.object.Get());
      } else {
        keep.push_back(d);
      }
    }
    delayed_.swap(keep);
    // Marks and queues them, so the loop below finishes them in this same flush.
    for (GameObject* go : due) Destroy(go);
  }
  // Destroy callbacks may destroy more; loop until quiet.
  for (int guard = 0; guard < 64 && (!pendingObjects_.empty() || !pendingComponents_.empty()); ++guard) {
    // Swapped out so that whatever a callback destroys lands in fresh lists and is handled in the
    // next round. After 64 rounds the remainder waits for the next flush.
    std::vector<GameObject*> objects;
    objects.swap(pendingObjects_);
    std::vector<Component*> comps;
    comps.swap(pendingComponents_);
    for (Component* c : comps) {
      if (c->destroyCallbacksRun_) continue;
      c->destroyCallbacksRun_ = true;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Invoke(c, &Component::OnDisable, "OnDisable");
      }
      if (c->awoken_) Invoke(c, &Component::OnDestroy, "OnDestroy");
    }
    for (GameObject* go : objects) RunDestroyCallbacks(go);
    // Raw pointers have to leave the lists before the memory is released below.
    EraseDestroyedComponents();
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    for (Component* c : comps) {
      GameObject* owner = c->gameObject_;
      if (owner->destroyed_) continue;  // goes with its object
      auto& list = owner->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    DeleteAll(objects);
  }
  if (componentsDirty_) {
    EraseDestroyedComponents();
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    componentsDirty_ = false;
  }
}

// ---- frame passes ----

void World::RunStarts() {
  // A Start can queue further Starts, which run in a later round of this same call; after 64
  // rounds the rest stay queued.
  for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
    std::vector<Component*> queue;
    queue.swap(startQueue_);
    for (Component* c : queue) {
      // Cleared before the checks, so that a component skipped here can be queued again.
      c->inStartQueue_ = false;
      if (c->destroyed_ || c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again when it is enabled
      c->started_ = true;
      Invoke(c, &Component::Start, "Start");
    }
  }
}

namespace {
// The count is taken on entry, so components added by a hook wait for the next pass. The second
// bound covers a list that shrinks while a hook runs.
template <typename F>
void ForEachRunning(std::vector<Component*>& list, F&& f) {
  const std::size_t count = list.size();
  constexpr std::size_t kAhead = 8;  // components are scattered in memory: fetch them early
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
    Component* c = list[i];
    if (c->IsDestroyed() || !c->HasStarted() || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
    f(c);
  }
}
}  // namespace

// Leaves startQueue_ alone; callers about to free components have to filter it as well.
void World::EraseDestroyedComponents() {
  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(components_, gone);
  std::erase_if(fixedUpdaters_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
}

// Runs in the order the components were added, whichever object they belong to, as do the two
// passes below.
void World::RunFixedUpdate() {
  ForEachRunning(fixedUpdaters_, [](Component* c) { Invoke(c, &Component::FixedUpdate, "FixedUpdate"); });
}
void World::RunUpdate() {
  ForEachRunning(updaters_, [](Component* c) { Invoke(c, &Component::Update, "Update"); });
}
void World::RunLateUpdate() {
  ForEachRunning(lateUpdaters_, [](Component* c) { Invoke(c, &Component::LateUpdate, "LateUpdate"); });
}

}  // namespace engine
