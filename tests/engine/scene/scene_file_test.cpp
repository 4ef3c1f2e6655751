/*
 * Checks the scene file format from JSON text to live objects and back to text. Most tests write
 * scenes and prefabs through the fixture, load them, then look at the world, the log and the trace
 * that Traced components add to as their callbacks run. They cover refused files, prefab includes,
 * cloning, wired events and dumps. The last test stops after SceneFile::Parse and
 * Blueprint::PrepareScene, the two steps that come before any object is made.
 */
#include <gtest/gtest.h>

#include "engine/physics/layers.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_dump.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "tests/engine/scene/scene_fixture.h"

namespace enginetest {
using namespace engine;

namespace {

// One object with one Traced component carrying the given fields.
std::string OneTraced(const std::string& fields) {
  // The object is named Thing so that the given fields can point back at it, as the onPoke cases
  // do.
  return R"({"objects": [{"name": "Thing", "components": [{"type": "Traced", "fields": )" + fields + "}]}]}";
}

// Wraps inner in depth copies of open and close: "[" and "]" with depth 2 and an empty inner give
// "[[]]". It builds files that pass the nesting limits.
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

}  // namespace

TEST_F(SceneTest, BadSceneFilesAreClearErrorsAndChangeNothing) {
  // The mistake sits inside the prefab, so the error must name the prefab's file and not the scene
  // that includes it.
  WritePrefab("Ghostly", R"({"name": "G", "components": [{"type": "Traced", "fields": {"speed": "slow"}}]})");
  // LoopA includes LoopB, whose child includes LoopA again, which closes the cycle even though one
  // link is only a child.
  WritePrefab("LoopA", R"({"prefab": "LoopB"})");
  WritePrefab("LoopB", R"({"name": "B", "children": [{"prefab": "LoopA"}]})");
  // Has a child but no Traced, so an override can fail in two ways: Outer is a path that does not
  // exist, Inner exists but lacks the component.
  WritePrefab("Plain", R"({"name": "Plain", "children": [{"name": "Inner"}]})");
  Write("sprites/cup.svg", "<svg/>");
  struct Case {
    std::string file;
    std::string message;
  };
  // The last three cases each pass one limit without meeting another. 300 nested arrays exceed the
  // 256 JSON levels. 110 nested objects exceed the 100 object levels, yet use only 2 * 110 + 2 =
  // 222 JSON levels, since each adds an object and its children array. The 17 MB of padding sits
  // in an unknown key, but the size is reported before any key is looked at.
  const std::vector<Case> cases = {
      {"", "assets/scenes/Bad.json: malformed JSON"},
      {R"({"objects": [)", "assets/scenes/Bad.json: malformed JSON"},
      {R"([])", "Bad.json: expected a JSON object at the top"},
      {R"({})", "Bad.json: objects: expected an array of objects, got nothing"},
      {R"({"objects": [], "extra": 1})", "extra: unknown key 'extra' in a scene file"},
      {R"({"objects": [3]})", "objects[0]: expected an object, got a number"},
      {R"({"objects": [{"name": "X", "positon": [0, 0]}]})", "objects[0].positon: unknown key 'positon' in an object"},
      {R"({"objects": [{"name": "X", "position": [0]}]})", "objects[0].position: expected [x, y] or [x, y, z]"},
      {R"({"objects": [{"name": "X", "layer": "Sky"}]})", "objects[0].layer: unknown layer 'Sky'"},
      {R"({"objects": [{"name": "X", "layer": 40}]})",
       "objects[0].layer: expected a layer name or a number from 0 to 31"},
      {R"({"objects": [{"name": "X", "active": "yes"}]})", "objects[0].active: expected a bool, got a string"},
      {R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
       "Bad.json: objects[0].components[0].type: unknown component type 'Nope'"},
      {R"({"objects": [{"name": "X", "components": [{"fields": {}}]}]})",
       "objects[0].components[0].type: expected a component type name, got nothing"},
      {OneTraced(R"({"sped": 2})"), "objects[0].components[0].fields.sped: unknown field 'sped' of Traced"},
      {OneTraced(R"({"label": 5})"),
       "assets/scenes/Bad.json: objects[0].components[0].fields.label: expected a string, got a number"},
      {OneTraced(R"({"shade": "Grey"})"), "fields.shade: unknown Shade 'Grey' (one of: Light, Dark)"},
      {OneTraced(R"({"target": "Missing/Part"})"), "fields.target: no object at 'Missing/Part'"},
      {OneTraced(R"({"friends": ["Thing", "Gone"]})"), "fields.friends[1]: no object at 'Gone'"},
      {R"({"objects": [{"name": "Thing", "components": [{"type": "Traced", "fields": {"buddy": "Empty"}}]},
                      {"name": "Empty"}]})",
       "fields.buddy: 'Empty' has no component of the field's type"},
      {OneTraced(R"({"buddy": {"path": "Thing", "type": "Nope"}})"),
       "fields.buddy.type: unknown component type 'Nope'"},
      {OneTraced(R"({"icon": "sprites/teapot.svg"})"),
       "fields.icon: no asset 'sprites/teapot.svg' under the asset folder"},
      {OneTraced(R"({"icon": "../outside.svg"})"), "fields.icon: no asset '../outside.svg'"},
      {OneTraced(R"({"spawn": {"prefab": "Nothing"}})"), "fields.spawn.prefab: no prefab prefabs/Nothing.json"},
      {OneTraced(R"({"onPoke": [{"target": "Thing", "type": "Traced", "method": "Jump"}]})"),
       "fields.onPoke[0].method: Traced has no method 'Jump'"},
      {OneTraced(R"({"onPoke": [{"target": "Thing", "type": "Traced", "method": "Poke", "arg": "x"}]})"),
       "fields.onPoke[0].arg: expected a whole number, got a string"},
      {OneTraced(R"({"onPoke": [{"target": "Thing", "type": "Traced", "method": "Hand", "arg": "Nowhere"}]})"),
       "fields.onPoke[0].arg: no object at 'Nowhere'"},
      {OneTraced(R"({"onPoke": [{"target": "Thing", "type": "Traced", "method": "Hand", "arg": 3}]})"),
       "fields.onPoke[0].arg: expected an object path, got a number"},
      {OneTraced(R"({"onPoke": [{"target": "Thing", "type": "Traced", "method": "Poke"}]})"),
       "fields.onPoke[0].arg: the method wants a whole number"},
      {OneTraced(R"({"onPoke": [{"target": "Nobody", "type": "Traced", "method": "Poke", "arg": 1}]})"),
       "fields.onPoke[0].target: no object at 'Nobody'"},
      {R"({"objects": [{"prefab": "Nothing"}]})", "objects[0].prefab: cannot include prefab 'Nothing'"},
      {R"({"objects": [{"prefab": "../scenes/Bad"}]})",
       "objects[0].prefab: '../scenes/Bad' is not a valid prefab name"},
      {R"({"objects": [{"prefab": "LoopA"}]})", "prefab cycle: LoopA -> LoopB -> LoopA"},
      {R"({"objects": [{"prefab": "Ghostly"}]})",
       "assets/prefabs/Ghostly.json: components[0].fields.speed: expected a number, got a string"},
      {R"({"objects": [{"prefab": "Plain", "overrides": [{"path": "Outer", "type": "Traced", "fields": {}}]}]})",
       "objects[0].overrides[0].path: prefab 'Plain' has no object 'Outer'"},
      {R"({"objects": [{"prefab": "Plain", "overrides": [{"path": "Inner", "type": "Traced", "fields": {}}]}]})",
       "objects[0].overrides[0].type: 'Inner' in prefab 'Plain' has no Traced"},
      {R"({"objects": )" + Nested("[", "]", 300, "") + "}",
       "Bad.json: objects[0][0][0][0][0][0][0][0][0][0][0][0][0][0]...: nested deeper than 256 levels"},
      {R"({"objects": [)" + Nested(R"({"name": "N", "children": [)", "]}", 110, "") + "]}",
       "objects nested deeper than 100 levels"},
      {R"({"objects": [], "pad": ")" + std::string(17u * 1024u * 1024u, ' ') + "\"}",
       "assets/scenes/Bad.json: cannot be read or is larger than 16 MB"},
  };

  // A good scene is made active first, so that each failed load has something to leave untouched.
  WriteScene("Good",
             R"({"objects": [{"name": "Keep", "components": [{"type": "Traced", "fields": {"label": "keep"}}]}]})");
  Load("Good");
  const std::size_t objects = world().ObjectCount();
  for (const Case& c : cases) {
    WriteScene("Bad", c.file);
    // Cleared for each case, so an earlier message cannot satisfy this one and the callbacks from
    // loading Good do not count.
    log_.Clear();
    trace.clear();
    // A file may be refused at once by LoadScene; if the request is accepted, the change needs a
    // frame to take place.
    if (scenes().LoadScene("Bad")) Frame();
    const std::string errors = Errors();
    // On failure only the first 200 characters of the file are printed, because one case is about
    // 17 MB long.
    EXPECT_NE(errors.find(c.message), std::string::npos)
        << "file: " << c.file.substr(0, 200) << "\nwanted: " << c.message << "\ngot: " << errors;
    EXPECT_NE(errors.find("[SceneManager]"), std::string::npos);
    EXPECT_EQ(scenes().ActiveSceneName(), "Good");
    EXPECT_EQ(world().ObjectCount(), objects) << c.message;
    EXPECT_TRUE(trace.empty()) << c.message << ": no callback runs for a failed load";
  }
}

TEST_F(SceneTest, PrefabIncludesTakeOverridesAndKeepTheirReferencesInside) {
  // The prefab gives its layer by name, so the name has to be set before the scene is loaded.
  Layers::SetName(5, "UI");
  // Paths written in the prefab start at its own root: "Bulb" is the child and "." is the root
  // itself.
  WritePrefab("Lamp", R"({"name": "Lamp", "tag": "Light", "layer": "UI",
    "components": [{"type": "Traced", "fields": {"label": "lamp", "target": "Bulb", "buddy": "Bulb"}}],
    "children": [{"name": "Bulb", "position": [0, 1],
      "components": [{"type": "Traced", "fields": {"label": "bulb", "speed": 1, "target": "."}}]}]})");
  // Two copies of one prefab, changed in different ways, so a change that leaks from one into the
  // other or into the prefab shows up. Other lies outside both and can be reached only by paths
  // read in the scene.
  WriteScene("Street", R"({"objects": [
    {"prefab": "Lamp", "name": "LampA", "position": [3, 0], "scale": 2,
     "overrides": [{"path": "Bulb", "type": "Traced", "fields": {"speed": 5, "target": "Other", "shade": "Dark"}},
                   {"type": "Traced", "enabled": false}],
     "components": [{"type": "Traced", "fields": {"label": "added", "target": "Other"}}],
     "children": [{"name": "Extra"}]},
    {"prefab": "Lamp", "name": "LampB", "active": false, "overrides": [{"path": "Bulb", "position": [0, 4]}]},
    {"name": "Other"}]})");
  Load("Street");
  GameObject* lampA = world().FindByPath("LampA");
  ASSERT_NE(lampA, nullptr) << Errors();
  // The include gives no tag or layer, so the prefab's values come through, with "UI" turned into
  // layer 5.
  EXPECT_EQ(lampA->tag, "Light");
  EXPECT_EQ(lampA->layer, 5);
  EXPECT_EQ(lampA->transform()->position(), Vec3(3, 0, 0));
  // The bulb's local (0, 1) is doubled by the include's scale to (0, 2), then moved by (3, 0) to
  // (3, 2).
  EXPECT_EQ(world().FindByPath("LampA/Bulb")->transform()->position(), Vec3(3, 2, 0)) << "scaled by the include";
  EXPECT_NE(world().FindByPath("LampA/Extra"), nullptr);

  Traced* bulbA = Comp("LampA/Bulb");
  Traced* bulbB = Comp("LampB/Bulb");
  EXPECT_FLOAT_EQ(bulbA->speed, 5);
  EXPECT_EQ(bulbA->shade, Shade::Dark);
  EXPECT_EQ(bulbA->target.Get(), world().FindByPath("Other")) << "an override's path is the scene's";
  EXPECT_FLOAT_EQ(bulbB->speed, 1) << "overrides touch only their own instance";
  EXPECT_EQ(bulbB->target.Get(), world().FindByPath("LampB")) << "'.' is the instance's own root";
  // The same path "Bulb" yields the object for target and its Traced component for buddy,
  // depending on the type of the field.
  EXPECT_EQ(Comp("LampB")->target.Get(), world().FindByPath("LampB/Bulb"));
  EXPECT_EQ(Comp("LampB")->buddy.Get(), bulbB);
  // An override without a path applies to the root of the copy.
  EXPECT_FALSE(Comp("LampA")->enabled());
  EXPECT_FALSE(world().FindByPath("LampB")->activeSelf());

  // An include's own components come after the prefab's, their paths read in the scene; an
  // override may move an object inside the copy.
  auto traced = lampA->GetComponents<Traced>();
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[1]->label, "added");
  EXPECT_EQ(traced[1]->target.Get(), world().FindByPath("Other"));
  // LampA's bulb keeps the prefab's local position, although its world position was scaled above;
  // only LampB's override moved a bulb.
  EXPECT_EQ(world().FindByPath("LampB/Bulb")->transform()->localPosition(), Vec3(0, 4, 0));
  EXPECT_EQ(world().FindByPath("LampA/Bulb")->transform()->localPosition(), Vec3(0, 1, 0));
}

TEST_F(SceneTest, InstantiateClonesRegisteredFieldsAndRemapsInsideReferences) {
  // Rig points both inside its own subtree, at Rig/Hand, and outside it, at Post. A clone must
  // redirect the first kind to its own parts and keep the second.
  WriteScene("Yard", R"({"objects": [
    {"name": "Rig", "rotation": 90, "components": [{"type": "Traced", "fields": {
       "label": "rig", "speed": 7, "target": "Rig/Hand", "buddy": "Rig/Hand", "friends": ["Rig", "Post"],
       "onPoke": [{"target": "Rig/Hand", "type": "Traced", "method": "Poke", "arg": 2}]}}],
     "children": [{"name": "Hand", "position": [1, 0], "active": false,
       "components": [{"type": "Traced", "fields": {"label": "hand", "target": "Post"}}]}]},
    {"name": "Post"}]})");
  Load("Yard");
  GameObject* rig = world().FindByPath("Rig");
  GameObject* post = world().FindByPath("Post");
  auto* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({10, 0, 0});
  // Drops the callbacks of the scene load, so the trace below holds only what cloning causes.
  trace.clear();

  GameObject* clone = Instantiate(rig, holder->transform());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(trace, (Trace{"rig.Awake", "rig.OnEnable"})) << "the inactive hand sleeps; the rest wakes at once";
  Traced* rigCopy = clone->GetComponent<Traced>();
  GameObject* handCopy = clone->transform()->Find("Hand")->gameObject();
  EXPECT_FLOAT_EQ(rigCopy->speed, 7);
  EXPECT_EQ(rigCopy->target.Get(), handCopy);
  EXPECT_EQ(rigCopy->buddy.Get(), handCopy->GetComponent<Traced>());
  EXPECT_EQ(rigCopy->friends[0].Get(), clone);
  EXPECT_EQ(rigCopy->friends[1].Get(), post) << "references outside the subtree stay";
  EXPECT_EQ(handCopy->GetComponent<Traced>()->target.Get(), post);
  EXPECT_FALSE(handCopy->activeSelf());
  // Rig has no position of its own, so under the holder its copy lands exactly where the holder
  // stands.
  EXPECT_EQ(clone->transform()->position(), Vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(clone->transform()->rotation(), 90);

  // The wired call has to be redirected as well: the argument 2 reaches the copy's hand, and the
  // original hand stays at 0. The hand is inactive, which does not stop the call.
  rigCopy->onPoke.Invoke();
  EXPECT_EQ(handCopy->GetComponent<Traced>()->pokes, 2);
  EXPECT_EQ(world().FindByPath("Rig/Hand")->GetComponent<Traced>()->pokes, 0);

  // Given a component instead of an object, Instantiate returns the matching component of the
  // copy.
  Traced* third = Instantiate(Comp("Rig"), nullptr);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, Comp("Rig"));
  EXPECT_EQ(third->label, "rig");
}

TEST_F(SceneTest, PrefabsAndTemplatesInstantiateAtRunTime) {
  // "Core" is looked up inside the new copy, while the leading slash in "/Anchor" makes the path
  // start at the scene's root.
  WritePrefab("Puff",
              R"({"name": "Puff", "components": [{"type": "Traced", "fields": {"label": "puff", "target": "Core"}}],
    "children": [{"name": "Core", "components": [{"type": "Traced", "fields": {"label": "core", "target": "/Anchor"}}]}]})");
  // This is well-formed JSON; it fails only because no object answers to the path.
  WritePrefab("Broken", R"({"name": "Broken", "components": [{"type": "Traced", "fields": {"target": "Nope"}}]})");
  // A spawn field names either a prefab file or an object in the scene. Seed itself is active and
  // sleeps only because its parent Templates is off.
  WriteScene("Field", R"({"objects": [
    {"name": "Anchor"},
    {"name": "Spawner", "components": [{"type": "Traced", "fields": {"label": "spawner", "spawn": {"prefab": "Puff"}}}]},
    {"name": "Cloner", "components": [{"type": "Traced", "fields": {"label": "cloner", "spawn": "Templates/Seed"}}]},
    {"name": "Templates", "active": false, "children": [{"name": "Seed", "components": [{"type": "Traced", "fields": {"label": "seed"}}]}]}]})");
  Load("Field");
  trace.clear();

  GameObject* puff = InstantiatePrefab("Puff", {2, 3, 0}, 0);
  ASSERT_NE(puff, nullptr) << Errors();
  // Every Awake runs before the first OnEnable, and the parent goes before the child in both
  // rounds.
  EXPECT_EQ(trace, (Trace{"puff.Awake", "core.Awake", "puff.OnEnable", "core.OnEnable"}));
  EXPECT_EQ(puff->transform()->position(), Vec3(2, 3, 0));
  EXPECT_EQ(puff->GetComponent<Traced>()->target.Get(), puff->transform()->Find("Core")->gameObject());
  EXPECT_EQ(puff->transform()->Find("Core")->gameObject()->GetComponent<Traced>()->target.Get(),
            world().FindByPath("Anchor"));

  // The same call serves both kinds of spawn source, so the caller need not know whether it holds
  // a prefab or a scene object.
  GameObject* fromPrefab = Instantiate(Comp("Spawner")->spawn);
  ASSERT_NE(fromPrefab, nullptr);
  EXPECT_EQ(fromPrefab->name, "Puff");
  GameObject* fromObject = Instantiate(Comp("Cloner")->spawn);
  ASSERT_NE(fromObject, nullptr);
  EXPECT_EQ(fromObject->name, "Seed");
  EXPECT_TRUE(fromObject->activeInHierarchy()) << "the copy lands at the root, awake";

  // Counted after the successful copies, so the two failures below must leave no half-built
  // objects behind.
  const std::size_t objects = world().ObjectCount();
  log_.Clear();
  EXPECT_EQ(InstantiatePrefab("Broken"), nullptr);
  EXPECT_EQ(InstantiatePrefab("Missing"), nullptr);
  EXPECT_TRUE(log_.Contains("assets/prefabs/Broken.json: components[0].fields.target: no object at 'Nope'"));
  EXPECT_TRUE(log_.Contains("assets/prefabs/Missing.json: no such file"));
  EXPECT_EQ(world().ObjectCount(), objects);
}

TEST_F(SceneTest, SceneWiredEventsCallTheNamedMethodsThenListeners) {
  // One Invoke pokes Door by 3 and Knob by 1. Hand and Meet both take a path in the file, but the
  // first wants an object and the second a component.
  WriteScene("Hall", R"({"objects": [
    {"name": "Button", "components": [{"type": "Traced", "fields": {"label": "button", "onPoke": [
      {"target": "Door", "type": "Traced", "method": "Poke", "arg": 3},
      {"target": "Door", "type": "Traced", "method": "Say", "arg": "open"},
      {"target": "Door/Knob", "type": "Traced", "method": "Poke", "arg": 1},
      {"target": "Door", "type": "Traced", "method": "Hand", "arg": "Door/Knob"},
      {"target": "Door", "type": "Traced", "method": "Meet", "arg": "Button"}]}}]},
    {"name": "Door", "components": [{"type": "Traced", "fields": {"label": "door"}}],
     "children": [{"name": "Knob", "components": [{"type": "Traced", "fields": {"label": "knob"}}]}]}]})");
  Load("Hall");
  SceneEvent& e = Comp("Button")->onPoke;
  ASSERT_EQ(e.calls().size(), 5u);
  std::vector<std::string> order;
  // The listener notes Door's count as it runs. Seeing 3 on the first call, not 0, proves that the
  // wired calls go first.
  e.AddListener([&] { order.push_back("listener saw " + std::to_string(Comp("Door")->pokes)); });
  e.Invoke();
  e.Invoke();
  EXPECT_EQ(Comp("Door")->pokes, 6);
  EXPECT_EQ(Comp("Door")->said, "open");
  EXPECT_EQ(Comp("Door/Knob")->pokes, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"listener saw 3", "listener saw 6"}));
  // An object argument arrives as that object, or as its component of the parameter's type.
  EXPECT_EQ(Comp("Door")->handed, world().FindByPath("Door/Knob"));
  EXPECT_EQ(Comp("Door")->met, Comp("Button"));

  // No frame runs between Destroy and Invoke, so the object must already count as gone. The call
  // aimed at it is skipped with a warning, while the others still run and take Door from 6 to 9.
  Destroy(world().FindByPath("Door/Knob"));
  e.Invoke();
  EXPECT_EQ(Comp("Door")->pokes, 9);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[SceneEvent] the target 'Door/Knob'"));
  EXPECT_EQ(Comp("Door")->handed, nullptr) << "an object argument that is gone arrives as none";
}

// A dump of a live scene loads back as the same scene.
TEST_F(SceneTest, DumpsLoadBackAsTheSameScene) {
  // The icon and spawn fields refer to these files, and a reference to a missing one would make
  // the load fail.
  Write("sprites/cup.svg", "<svg/>");
  WritePrefab("Lamp", R"({"name": "Lamp", "components": [{"type": "Traced"}]})");
  // Filled with values that are easy to lose on the way through text: quotes in a name, a line
  // break, a fraction with no exact binary form, an empty slot in a list, a disabled component and
  // an inactive object.
  WriteScene("Round", R"({"objects": [
    {"name": "A \"quoted\"", "tag": "Hero", "position": [1.5, -2, 0.25], "rotation": 30, "scale": [2, 3],
     "components": [{"type": "Traced", "enabled": false, "fields": {
       "label": "茶\n", "speed": 0.1, "shade": "Dark", "target": "B/C", "buddy": "B", "icon": "sprites/cup.svg",
       "spawn": {"prefab": "Lamp"}, "friends": ["B", null],
       "onPoke": [{"target": "B", "type": "Traced", "method": "Say", "arg": "hi"},
                  {"target": "B", "type": "Traced", "method": "Poke", "arg": 4}]}}]},
    {"name": "B", "active": false, "components": [{"type": "Traced", "fields": {"spawn": "B/C"}}],
     "children": [{"name": "C"}]}]})");
  Load("Round");
  const std::string first = DumpScene(world().activeScene());
  WriteScene("Again", first);
  Load("Again");
  // Equal dumps show that nothing changes on the second trip, but a field left out of both would
  // go unnoticed. That is why the values are also checked one by one below.
  EXPECT_EQ(DumpScene(world().activeScene()), first);
  Traced* a = Comp("A \"quoted\"");
  ASSERT_NE(a, nullptr) << first;
  EXPECT_EQ(a->label, "茶\n");
  EXPECT_EQ(a->target.Get(), world().FindByPath("B/C"));
  EXPECT_FALSE(a->enabled());
  EXPECT_EQ(a->onPoke.calls().size(), 2u);
  // The source gave only "B"; the dump writes the component type too, so the reference does not
  // depend on the field to say which component is meant.
  EXPECT_NE(first.find(R"("buddy": {"path": "B", "type": "Traced"})"), std::string::npos) << first;
}

// Every prefix of a good file, and the file with single bytes changed, either loads or fails
// with errors; nothing crashes and nothing reaches the world.
TEST_F(SceneTest, TruncatedAndDamagedFilesNeverCrash) {
  WritePrefab("Lamp", R"({"name": "Lamp", "children": [{"name": "Bulb", "components": [{"type": "Traced"}]}]})");
  const std::string good = R"({"objects": [
    {"name": "A", "layer": 0, "position": [1, 2, 3], "scale": [2, 2], "components": [{"type": "Traced", "fields": {
      "label": "a", "speed": 2.5, "shade": "Dark", "target": "B", "buddy": {"path": "B", "type": "Traced"},
      "friends": ["A", "B/C"], "spawn": {"prefab": "Lamp"},
      "onPoke": [{"target": "B", "type": "Traced", "method": "Poke", "arg": 1}]}}]},
    {"name": "B", "components": [{"type": "Traced"}], "children": [{"name": "C"}]},
    {"prefab": "Lamp", "overrides": [{"path": "Bulb", "type": "Traced", "fields": {"label": "\u8336"}}]}]})";
  std::vector<std::string> errors;
  std::string why;
  // The undamaged text must pass first; otherwise the failures counted later would prove nothing.
  auto file = SceneFile::Parse(good, "good.json", &why);
  ASSERT_NE(file, nullptr) << why;
  ASSERT_NE(Blueprint::PrepareScene(*file, errors), nullptr) << (errors.empty() ? "" : errors.front());

  const std::size_t objects = world().ObjectCount();
  int loaded = 0, failed = 0;
  // Takes one text through both steps and counts the outcome. A text refused by Parse counts as
  // failed straight away; one that gets past it must end in either a blueprint or at least one
  // error. The list is cleared first, so old errors cannot stand in for new ones.
  auto attempt = [&](const std::string& text) {
    errors.clear();
    auto f = SceneFile::Parse(text, "bad.json", &why);
    if (!f) {
      ++failed;
      return;
    }
    auto bp = Blueprint::PrepareScene(*f, errors);
    (bp ? loaded : failed) += 1;
    EXPECT_TRUE(bp != nullptr || !errors.empty());
  };
  // Runs from the empty text up to one character short of the whole, so the full file is not tried
  // again here.
  for (std::size_t n = 0; n < good.size(); ++n) attempt(good.substr(0, n));
  // Mostly characters with a meaning in JSON, which change the structure instead of just the text.
  // The zero byte checks that the length of the string is respected, not a terminator.
  const char junk[] = {'"', '{', '}', '[', ']', ',', ':', '0', 'x', '\\', ' ', '\0'};
  // Tries every third byte with each of the 12 characters, which keeps the run shorter than trying
  // them all.
  for (std::size_t i = 0; i < good.size(); i += 3)
    for (char j : junk) {
      // Starts from the good text each time, so at most one byte differs from it.
      std::string damaged = good;
      damaged[i] = j;
      attempt(damaged);
    }
  EXPECT_GT(failed, 0);
  // Without this, a reader that refused everything would pass the loops above.
  EXPECT_GT(loaded, 0) << "some damage is harmless (a changed digit, a space)";
  EXPECT_EQ(world().ObjectCount(), objects) << "preparing never touches the world";
  EXPECT_TRUE(trace.empty());
}

}  // namespace enginetest
