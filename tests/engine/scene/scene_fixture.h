/*
 * Gives each scene test its own asset root and a callback trace to compare. The constructor
 * registers Traced, aims its static trace pointer at the test's own vector and swaps the asset
 * root; the destructor undoes the last two. In between, a test writes JSON files, calls Load to
 * bring a scene in, then reads the callback order from trace or finds components with Comp. The
 * trace pointer and the asset root are shared by the whole process, so only one SceneTest may be
 * alive at a time.
 */
#pragma once
// Scene tests: a fresh engine, a temporary asset folder the test writes scene and prefab files
// into, and a traced component type registered for scene files.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/object/world.h"
#include "engine/scene/asset_path.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/object_template.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

using Trace = std::vector<std::string>;

enum class Shade { Light, Dark };

// Writes every callback into the trace of the running test, under its label.
class Traced : public engine::Component {
 public:
  // Static because the scene loader creates these components itself, leaving a test no moment to
  // hand each one a pointer before Awake. Null turns recording off.
  static inline Trace* trace = nullptr;
  std::string label = "?";
  float speed = 1;
  Shade shade = Shade::Light;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Traced> buddy;
  engine::AssetPath<engine::AnyAsset> icon;
  engine::ObjectTemplate spawn;
  engine::SceneEvent onPoke;
  std::vector<engine::Ref<engine::GameObject>> friends;
  int pokes = 0;
  std::string said;
  // These raw pointers show which argument Hand and Meet last received; they neither own the
  // object nor notice its destruction.
  engine::GameObject* handed = nullptr;
  Traced* met = nullptr;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Poke(int n) { pokes += n; }
  void Say(const std::string& s) { said = s; }
  void Hand(engine::GameObject* go) { handed = go; }
  void Meet(Traced* other) { met = other; }
  void Note(const std::string& what) {
    if (trace) trace->push_back(label + "." + what);
  }
};

// The strings are the names that scene JSON uses. The members pokes, said, handed and met are left
// out because they only hold what the registered methods received.
inline void RegisterTraced() {
  engine::Registry().Enum<Shade>("Shade", {{"Light", Shade::Light}, {"Dark", Shade::Dark}});
  engine::Registry()
      .Type<Traced>("Traced")
      .Field("label", &Traced::label)
      .Field("speed", &Traced::speed)
      .Field("shade", &Traced::shade)
      .Field("target", &Traced::target)
      .Field("buddy", &Traced::buddy)
      .Field("icon", &Traced::icon)
      .Field("spawn", &Traced::spawn)
      .Field("onPoke", &Traced::onPoke)
      .Field("friends", &Traced::friends)
      .Method("Poke", &Traced::Poke)
      .Method("Say", &Traced::Say)
      .Method("Hand", &Traced::Hand)
      .Method("Meet", &Traced::Meet);
}

class SceneTest : public EngineTest {
 protected:
  SceneTest() {
    RegisterTraced();
    Traced::trace = &trace;
    savedRoot_ = engine::Files::AssetRoot();
    // The process id separates test processes running side by side, and the counter separates
    // fixtures within one: process 4000 gets "fennow-scene-test-4000-1", then "-2".
    root_ = std::filesystem::temp_directory_path() /
            ("fennow-scene-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    // Process ids are reused, so a killed run may have left a folder of this name with stale
    // scenes in it.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
    std::filesystem::create_directories(root_ / "prefabs");
    engine::Files::SetAssetRoot(root_.string());
  }
  ~SceneTest() override {
    // The trace vector dies before the base class destructor runs, so a callback fired from there
    // must not find the pointer still set.
    Traced::trace = nullptr;
    engine::Files::SetAssetRoot(savedRoot_);
    // The error_code overload reports failure without throwing, which matters because an exception
    // leaving a destructor ends the program.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void TearDown() override {
    // The base goes first, while the pointer is still set, so callbacks fired during its teardown
    // still land in a live vector.
    EngineTest::TearDown();
    Traced::trace = nullptr;
  }

  void Write(const std::string& relative, const std::string& text) {
    auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(path.string(), text, false));
  }
  void WriteScene(const std::string& name, const std::string& json) { Write("scenes/" + name + ".json", json); }
  void WritePrefab(const std::string& name, const std::string& json) { Write("prefabs/" + name + ".json", json); }

  engine::SceneManager& scenes() { return engine().scenes(); }
  // Loads and switches (one frame).
  void Load(const std::string& name) {
    // A fatal assertion returns from this helper only; the calling test carries on. The name check
    // after the frame catches a scene that was accepted here but failed during the switch.
    ASSERT_TRUE(scenes().LoadScene(name));
    Frame();
    ASSERT_EQ(scenes().ActiveSceneName(), name) << Errors();
  }
  std::string Errors() const {
    std::string out;
    for (const auto& e : log_.Entries())
      if (e.level == engine::LogLevel::Error) out += e.text + "\n";
    return out;
  }
  template <typename T = Traced>
  T* Comp(const std::string& path) {
    // Null means either no object at the path or no such component on it.
    engine::GameObject* go = world().FindByPath(path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  Trace trace;
  std::filesystem::path root_;
  std::string savedRoot_;
  static inline int counter_ = 0;
};

}  // namespace enginetest
