/*
 * Runs objects and components through waking, starting, updating and destruction and compares the
 * order of their hooks. Tracer components and the helpers below append lines such as "a.Awake" to
 * the fixture's trace, which tests clear to drop the hooks of their setup. Outside a batch, Awake
 * and OnEnable run as soon as a component is added, while Start waits for the next Frame().
 * Destroy takes effect in stages over a frame, DestroyImmediate on the spot.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/world.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
using engine::Component;
using engine::GameObject;
using Trace = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  Trace trace;
};

TEST_F(LifecycleTest, BatchWakesEveryAwakeBeforeAnyOnEnableAndStartsNextFrame) {
  world().BeginBatch();
  auto* a = GameObject::Create("A");
  a->AddComponent<Tracer>(&trace, "a");
  auto* b = GameObject::Create("B", a->transform());
  b->AddComponent<Tracer>(&trace, "b");
  EXPECT_TRUE(trace.empty()) << "nothing wakes inside a batch";
  world().EndBatch();
  // All Awakes come before the first OnEnable, so a component can rely in OnEnable on its whole
  // batch being awake. No frame has run yet, hence no Start.
  EXPECT_EQ(trace, (Trace{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"a.Start", "b.Start"}));
}

// Components created during the Start pass start in the same pass; those created in Update
// wait for the next frame's Start pass.
class Spawner : public Component {
 public:
  // The flag chooses where the child is added: in Start, or once in the first Update.
  Spawner(Trace* t, bool inStart) : trace(t), spawnInStart(inStart) {}
  void Start() override {
    trace->push_back("spawner.Start");
    if (spawnInStart) gameObject()->AddComponent<Tracer>(trace, "child");
  }
  void Update() override {
    // Without spawned, each further frame would add another child.
    if (!spawnInStart && !spawned) {
      spawned = true;
      trace->push_back("spawner.Update");
      gameObject()->AddComponent<Tracer>(trace, "child");
    }
  }
  Trace* trace;
  bool spawnInStart;
  bool spawned = false;
};

TEST_F(LifecycleTest, StartOfComponentsCreatedDuringStartRunsInTheSamePass) {
  auto* go = GameObject::Create("S");
  go->AddComponent<Spawner>(&trace, true);
  // Drops anything logged on adding, so the trace holds this one frame.
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"spawner.Start", "child.Awake", "child.OnEnable", "child.Start"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  auto* go = GameObject::Create("S");
  go->AddComponent<Spawner>(&trace, false);
  Frame();
  EXPECT_EQ(trace, (Trace{"spawner.Start", "spawner.Update", "child.Awake", "child.OnEnable"}));
  trace.clear();
  auto* child = go->GetComponents<Tracer>().at(0);
  // Tracer logs its updates only with this flag on. The frame below then shows Start coming before
  // the first Update.
  child->traceUpdates = true;
  Frame();
  EXPECT_EQ(trace, (Trace{"child.Start", "child.Update", "child.LateUpdate"}));
}

class SelfDestroyer : public Component {
 public:
  explicit SelfDestroyer(Trace* t) : trace(t) {}
  void Update() override {
    trace->push_back("killer.Update");
    // The victim is destroyed first and the component's own object second, the order in which
    // OnDestroy is expected below.
    engine::Destroy(victim);
    engine::Destroy(gameObject());
  }
  void OnDestroy() override { trace->push_back("killer.OnDestroy"); }
  Trace* trace;
  GameObject* victim = nullptr;
};

TEST_F(LifecycleTest, DestroyDuringUpdateSilencesTheObjectAtOnceAndFreesItAfterLateUpdate) {
  auto* killerObj = GameObject::Create("Killer");
  auto* killer = killerObj->AddComponent<SelfDestroyer>(&trace);
  auto* victim = GameObject::Create("Victim");
  auto* v = victim->AddComponent<Tracer>(&trace, "victim");
  v->traceUpdates = true;
  killer->victim = victim;
  // A Ref can be tested after its object is gone, which a plain pointer can't.
  engine::Ref<GameObject> victimRef(victim);
  trace.clear();
  Frame();
  // The victim comes after the killer in creation order: its Update and LateUpdate never run;
  // the destroy hooks run in the order of the Destroy calls.
  EXPECT_EQ(trace,
            (Trace{"victim.Start", "killer.Update", "victim.OnDisable", "victim.OnDestroy", "killer.OnDestroy"}));
  EXPECT_FALSE(victimRef);
  EXPECT_EQ(world().Find("Victim"), nullptr);
  EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoOnEnableOrStartUntilEnabled) {
  world().BeginBatch();
  auto* go = GameObject::Create("A");
  auto* t = go->AddComponent<Tracer>(&trace, "a");
  // This has to happen inside the batch: outside one, OnEnable would already have run when the
  // component was added.
  t->SetEnabled(false);
  world().EndBatch();
  Frame();
  EXPECT_EQ(trace, (Trace{"a.Awake"}));
  t->SetEnabled(true);
  Frame();
  EXPECT_EQ(trace, (Trace{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST_F(LifecycleTest, InactiveObjectSleepsUntilActivatedAndDeactivationReachesChildren) {
  world().BeginBatch();
  auto* parent = GameObject::Create("P");
  // The parent is switched off before the child exists, so the child is never active in the
  // hierarchy and even Awake waits.
  parent->SetActive(false);
  auto* child = GameObject::Create("C", parent->transform());
  child->AddComponent<Tracer>(&trace, "c");
  world().EndBatch();
  Frame();
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(world().Find("C"), nullptr) << "Find sees active objects only";
  EXPECT_EQ(world().FindByPath("P/C"), child) << "a path finds inactive ones";
  parent->SetActive(true);
  Frame();
  EXPECT_EQ(trace, (Trace{"c.Awake", "c.OnEnable", "c.Start"}));
  trace.clear();
  parent->SetActive(false);
  // No frame runs in between: OnDisable is called from within SetActive.
  EXPECT_EQ(trace, (Trace{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyAfterDelayWaitsForTheGameClock) {
  auto* go = GameObject::Create("Later");
  engine::Ref<GameObject> ref(go);
  // At 1/60 s a frame the delay is over after about 30 frames, so 20 are too few and 35 enough.
  world().Destroy(go, 0.5f);
  Frame(20);  // 0.33 s
  EXPECT_TRUE(ref);
  Frame(15);  // 0.58 s
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
  auto* go = GameObject::Create("Two");
  auto* a = go->AddComponent<Tracer>(&trace, "a");
  go->AddComponent<Tracer>(&trace, "b");
  Frame();
  trace.clear();
  engine::Destroy(a);
  // The component is hidden from lookups at once, though its removal waits for the next frame.
  EXPECT_EQ(go->GetComponents<Tracer>().size(), 1u) << "a destroyed component is not found";
  Frame();
  EXPECT_EQ(trace, (Trace{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  auto* a = GameObject::Create("A");
  a->transform()->SetPosition({100, 50, 0});
  a->transform()->SetLocalRotation(90);
  a->transform()->SetLocalScale({2, 2, 1});
  auto* b = GameObject::Create("B");
  b->transform()->SetPosition({110, 50, 0});
  ASSERT_TRUE(b->transform()->SetParent(a->transform()));
  EXPECT_NEAR(b->transform()->position().x, 110, 1e-3);
  EXPECT_NEAR(b->transform()->position().y, 50, 1e-3);
  EXPECT_NEAR(b->transform()->localPosition().x, 0, 1e-3);
  // b lies 10 to the right of a. Turned back by a's 90 degrees, (10, 0) becomes (0, -10), and a's
  // scale of 2 halves it to (0, -5).
  EXPECT_NEAR(b->transform()->localPosition().y, -5, 1e-3);
  EXPECT_NEAR(b->transform()->lossyScale().x, 1, 1e-5);
  EXPECT_FALSE(a->transform()->SetParent(b->transform())) << "no cycles";
  EXPECT_EQ(world().FindByPath("A/B"), b);
}

TEST_F(LifecycleTest, HandlesOfReusedSlotsDoNotAlias) {
  auto* a = GameObject::Create("A");
  engine::Ref<GameObject> old(a);
  // Frees the slot without waiting for a frame, so that B can take it. The old handle must not
  // come to mean B.
  world().DestroyImmediate(a);
  auto* b = GameObject::Create("B");
  EXPECT_FALSE(old);
  EXPECT_TRUE(engine::Ref<GameObject>(b));
}

TEST_F(LifecycleTest, DontDestroyOnLoadSurvivesSceneTeardown) {
  auto* keep = GameObject::Create("Keep");
  GameObject::Create("Child", keep->transform());
  // Only the parent is named, and its child is kept along with it.
  world().DontDestroyOnLoad(keep);
  GameObject::Create("Gone")->AddComponent<Tracer>(&trace, "gone");
  world().DestroyScene(world().activeScene());
  // No frame ran, so the component is disabled and destroyed without ever having started.
  EXPECT_EQ(trace, (Trace{"gone.Awake", "gone.OnEnable", "gone.OnDisable", "gone.OnDestroy"}));
  EXPECT_NE(world().Find("Keep/Child"), nullptr);
  EXPECT_EQ(world().Find("Gone"), nullptr);
}

TEST_F(LifecycleTest, LookupsByTypeNameAndPath) {
  auto* a = GameObject::Create("Shop Sign");
  auto* b = GameObject::Create("Sign post", a->transform());
  b->AddComponent<Tracer>(&trace, "b");
  b->SetActive(false);
  // Lookups skip inactive objects unless the last argument is true, and the checks below hold the
  // other lookups to the same rule.
  EXPECT_EQ(world().FindObjectOfType<Tracer>(), nullptr);
  EXPECT_NE(world().FindObjectOfType<Tracer>(true), nullptr);
  EXPECT_EQ(world().FindObjectsWithNameContaining("Sign").size(), 1u);
  EXPECT_EQ(world().FindObjectsWithNameContaining("Sign", true).size(), 2u);
  EXPECT_EQ(a->GetComponentInChildren<Tracer>(), nullptr);
  EXPECT_NE(a->GetComponentInChildren<Tracer>(true), nullptr);
  // The search begins at the object itself, not at its parent, so b finds its own component.
  EXPECT_EQ(b->GetComponentInParent<Tracer>(true), b->GetComponent<Tracer>());
}

}  // namespace enginetest
