/*
 * Checks what happens when one scene replaces another: callback order, which objects survive, and
 * what a refused or failed load leaves behind. The tests write small JSON scenes, load one, clear
 * the trace and load the next, so the trace holds the second switch alone. A request merely queues
 * the switch and the next Frame carries it out, which is why many checks come in pairs around a
 * Frame call. Watcher adds the scene event and a resumed routine to the same trace, so their place
 * among the component callbacks can be compared.
 */
#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "tests/engine/scene/scene_fixture.h"

namespace enginetest {
using namespace engine;

namespace {

// Lives in the persistent scene: notes the scene event and a routine waiting on a load.
class Watcher : public Component {
 public:
  // Must be set before the first switch or resumed routine, since both use it without a null
  // check.
  Trace* trace = nullptr;
  SceneLoadHandle op;
  void Awake() override {
    // The handler captures this, so the watcher has to outlive the switches it observes; the tests
    // keep its object in the persistent scene.
    SceneManager::Get().activeSceneChanged.Subscribe(
        [this](const std::string& from, const std::string& to) { trace->push_back("event " + from + "->" + to); });
  }
  // The name is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary string would dangle after the first suspension.
  Routine WaitFor(std::string scene) {
    op = SceneManager::Get().LoadSceneAsync(scene);
    // Waiting ends on failure as well as success, so isDone has to be read afterwards to tell them
    // apart.
    co_await op;
    trace->push_back(op->isDone ? "routine resumed" : "routine resumed, failed");
  }
};

constexpr const char* kSceneA = R"({"objects": [
  {"name": "A1", "components": [{"type": "Traced", "fields": {"label": "a1"}}]},
  {"name": "A2", "components": [{"type": "Traced", "fields": {"label": "a2"}}]}]})";
// B2 is a child of B1, unlike the two roots of scene A, so the expected trace also fixes parent
// before child.
constexpr const char* kSceneB = R"({"objects": [
  {"name": "B1", "components": [{"type": "Traced", "fields": {"label": "b1"}}],
   "children": [{"name": "B2", "components": [{"type": "Traced", "fields": {"label": "b2"}}]}]}]})";

// The first one made survives scene loads; any later one removes its own object in Awake.
class OnlyOne : public Traced {
 public:
  static inline OnlyOne* instance = nullptr;
  void Awake() override {
    Traced::Awake();
    // The duplicate returns before touching instance, so the first object stays registered and
    // only that one is made persistent.
    if (instance && instance != this) {
      Destroy(gameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    Traced::OnDestroy();
    // A duplicate gets OnDestroy too; without this check its removal would clear the pointer to
    // the survivor.
    if (instance == this) instance = nullptr;
  }
};

}  // namespace

TEST_F(SceneTest, APersistentSingletonIncludedInEveryScenePutsDownItsDuplicates) {
  // The static outlives a single test, so a leftover value would make the first Manager here look
  // like a duplicate.
  OnlyOne::instance = nullptr;
  // Inherit lets the JSON set Traced's fields, such as label, on an OnlyOne.
  Registry().Type<OnlyOne>("OnlyOne").Inherit("Traced");
  WritePrefab("Manager", R"({"name": "Manager", "components": [{"type": "OnlyOne", "fields": {"label": "manager"}}],
    "children": [{"name": "Service", "components": [{"type": "Traced", "fields": {"label": "service"}}]}]})");
  WriteScene("A", R"({"objects": [{"prefab": "Manager"}]})");
  // The overrides change just the labels, so the trace can tell the second copy from the first.
  // The entry without a path addresses the prefab's root.
  WriteScene("B", R"({"objects": [{"prefab": "Manager", "overrides": [
    {"type": "OnlyOne", "fields": {"label": "copy"}}, {"path": "Service", "type": "Traced", "fields": {"label": "copy service"}}]}]})");
  Load("A");
  OnlyOne* first = OnlyOne::instance;
  ASSERT_NE(first, nullptr);
  trace.clear();
  Load("B");
  // No OnDisable is expected either: the copy is removed during Awake, before it was ever enabled.
  EXPECT_EQ(trace, (Trace{"copy.Awake", "copy.OnDestroy"}))
      << "the copy's service never wakes (nor hears OnDestroy) once its object is gone";
  EXPECT_EQ(OnlyOne::instance, first);
  EXPECT_EQ(world().FindObjectsOfType<OnlyOne>().size(), 1u);
  // The surviving Manager and its Service child; both objects of the copy are gone.
  EXPECT_EQ(world().ObjectCount(), 2u);
  OnlyOne::instance = nullptr;
}

TEST_F(SceneTest, SwitchRunsOldDestroysThenNewAwakesThenEventThenWaitersThenStarts) {
  WriteScene("A", kSceneA);
  WriteScene("B", kSceneB);
  Load("A");
  auto* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  auto* watcher = keeper->AddComponent<Watcher>();
  watcher->trace = &trace;
  trace.clear();

  keeper->GetComponent<Watcher>()->StartRoutine(watcher->WaitFor("B"));
  EXPECT_TRUE(trace.empty()) << "the switch waits for the next frame";
  Frame();
  // Old objects are finished one by one, while the new scene wakes all its components before
  // enabling the first. Listeners and waiters therefore see a scene that is awake and enabled but
  // not yet started.
  EXPECT_EQ(trace, (Trace{"a1.OnDisable", "a1.OnDestroy", "a2.OnDisable", "a2.OnDestroy",  //
                          "b1.Awake", "b2.Awake", "b1.OnEnable", "b2.OnEnable",            //
                          "event A->B", "routine resumed",                                 //
                          "b1.Start", "b2.Start"}));
  EXPECT_EQ(scenes().ActiveSceneName(), "B");
  EXPECT_EQ(world().activeScene(), world().FindByPath("B1")->scene());
  EXPECT_TRUE(watcher->op->isDone);
  EXPECT_FLOAT_EQ(watcher->op->progress, 1.0f);
  EXPECT_EQ(world().FindByPath("A1"), nullptr);
}

TEST_F(SceneTest, DontDestroyOnLoadObjectsSurviveAndNewScenesMayReferToThem) {
  WriteScene("A", R"({"objects": [
    {"name": "Manager", "components": [{"type": "Traced", "fields": {"label": "manager"}}],
     "children": [{"name": "Service", "components": [{"type": "Traced", "fields": {"label": "service"}}]}]},
    {"name": "Prop", "components": [{"type": "Traced", "fields": {"label": "prop"}}]}]})");
  // Both paths lead outside scene B to the persistent objects. The buddy field is a Ref to Traced,
  // so its path names an object but yields that object's component.
  WriteScene("B", R"({"objects": [{"name": "User", "components": [
    {"type": "Traced", "fields": {"label": "user", "target": "Manager/Service", "buddy": "/Manager"}}]}]})");
  Load("A");
  // Held as a Ref, not a raw pointer, so the check after the switch can ask whether the object
  // still exists.
  Ref<GameObject> manager = world().FindByPath("Manager");
  DontDestroyOnLoad(world().FindByPath("Manager/Service"));  // moves its root
  trace.clear();
  Load("B");
  // Manager and Service are absent: surviving a switch triggers no callback on them.
  EXPECT_EQ(trace, (Trace{"prop.OnDisable", "prop.OnDestroy", "user.Awake", "user.OnEnable", "user.Start"}));
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->scene(), kPersistentScene);
  // Manager, Service and User remain, and the first and last of these are the two roots.
  EXPECT_EQ(world().ObjectCount(), 3u) << "the old scene's objects are freed, not just silenced";
  EXPECT_EQ(world().AllRoots().size(), 2u);
  EXPECT_EQ(Comp("User")->target.Get(), world().FindByPath("Manager/Service"));
  EXPECT_EQ(Comp("User")->buddy.Get(), Comp("Manager"));

  // A plain scene object of the old scene is not reachable from the next scene.
  WriteScene("C",
             R"({"objects": [{"name": "Late", "components": [{"type": "Traced", "fields": {"target": "User"}}]}]})");
  // Called directly because Load would assert that C became active. The request is accepted, and
  // the bad reference comes to light only during the frame, leaving B in place.
  ASSERT_TRUE(scenes().LoadScene("C"));
  Frame();
  EXPECT_EQ(scenes().ActiveSceneName(), "B");
  EXPECT_NE(Errors().find("fields.target: no object at 'User'"), std::string::npos) << Errors();
}

TEST_F(SceneTest, UnknownOrEscapingSceneNamesAreLoggedAndChangeNothing) {
  WriteScene("A", kSceneA);
  // Placed beside the scenes folder, so "../Secret" points at a real, valid file and must be
  // refused for its name, not for being absent.
  Write("Secret.json", R"({"objects": []})");
  Load("A");
  trace.clear();
  const std::size_t objects = world().ObjectCount();
  for (const char* name : {"Nowhere", "../Secret", "sub/A", "/etc/passwd", "", "."}) {
    // Cleared for each name, so an error logged for an earlier one cannot satisfy the check.
    log_.Clear();
    EXPECT_FALSE(scenes().LoadScene(name)) << name;
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "[SceneManager]")) << name;
    if (std::string(name) == "Nowhere") {
      EXPECT_TRUE(log_.Contains("no scene named 'Nowhere'"));
    }
    // A refused request still returns a usable handle, already marked failed and carrying a
    // message.
    SceneLoadHandle op = scenes().LoadSceneAsync(name);
    EXPECT_TRUE(op->failed) << name;
    EXPECT_FALSE(op->error.empty());
    EXPECT_FALSE(scenes().HasPendingSwitch()) << name;
  }
  // Gives a wrongly queued switch the chance to happen before the state is compared.
  Frame();
  EXPECT_EQ(scenes().ActiveSceneName(), "A");
  EXPECT_EQ(world().ObjectCount(), objects);
  EXPECT_TRUE(trace.empty());
}

TEST_F(SceneTest, AsyncLoadSwitchesNextFrameAndTheLaterRequestWins) {
  WriteScene("A", kSceneA);
  WriteScene("B", kSceneB);
  SceneLoadHandle first = scenes().LoadSceneAsync("A");
  SceneLoadHandle second = scenes().LoadSceneAsync("B");
  // The earlier handle fails as soon as the second request arrives, before a frame has run, so its
  // waiters are not left hanging.
  EXPECT_TRUE(first->failed);
  EXPECT_NE(first->error.find("replaced"), std::string::npos);
  EXPECT_FALSE(second->isDone);
  Frame();
  EXPECT_TRUE(second->isDone);
  EXPECT_EQ(scenes().ActiveSceneName(), "B");
  EXPECT_EQ(world().FindByPath("A1"), nullptr);
}

TEST_F(SceneTest, AFailedSwitchKeepsTheOldSceneAndReleasesWaiters) {
  WriteScene("A", kSceneA);
  // The valid object comes before the broken one, so waking objects while still reading the file
  // would show up as "fine.Awake" in the trace.
  WriteScene("Broken", R"({"objects": [
    {"name": "Fine", "components": [{"type": "Traced", "fields": {"label": "fine"}}]},
    {"name": "Bad", "components": [{"type": "Traced", "fields": {"speed": "fast"}}]}]})");
  Load("A");
  auto* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  auto* watcher = keeper->AddComponent<Watcher>();
  watcher->trace = &trace;
  trace.clear();
  const std::size_t objects = world().ObjectCount();
  watcher->StartRoutine(watcher->WaitFor("Broken"));
  Frame();
  EXPECT_EQ(trace, (Trace{"routine resumed, failed"})) << "no callback ran in either scene";
  EXPECT_TRUE(watcher->op->failed);
  // Indices in the message count from zero: objects[1] is "Bad", the second object.
  EXPECT_NE(watcher->op->error.find(
                "assets/scenes/Broken.json: objects[1].components[0].fields.speed: expected a number, got a string"),
            std::string::npos)
      << watcher->op->error;
  EXPECT_EQ(scenes().ActiveSceneName(), "A");
  EXPECT_EQ(world().ObjectCount(), objects);
  EXPECT_NE(world().FindByPath("A1"), nullptr);
}

}  // namespace enginetest
