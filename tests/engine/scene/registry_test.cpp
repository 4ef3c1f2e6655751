/*
 * Checks how the type registry turns JSON values into C++ fields and how it creates and calls
 * components by name. ReadGadget is the path for the field tests: it registers Gadget, parses the
 * text, lets the registry write the fields member into the caller's Gadget and hands back the
 * errors gathered in a LoadContext. The last test works from the TypeInfo instead, creating a
 * component and calling its methods through their MethodInfo. No test here loads a scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_file.h"
#include "engine/tween/ease.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
using namespace engine;

namespace {

enum class Mood { Calm, Busy, Sleepy };

// Public members listed in RegisterGadget can be set from JSON; played and said are left out
// because they only record that the methods ran.
class Gadget : public Component {
 public:
  int count = 0;
  // An unsigned byte holds 0 to 255, so 200 must be read whole while 300 and -1 must be refused
  // rather than wrapped.
  std::uint8_t small = 0;
  float speed = 0;
  double precise = 0;
  bool on = false;
  std::string label;
  Vec2 offset;
  Vec3 where;
  Color tint;
  Mood mood = Mood::Calm;
  Ease ease = Ease::Linear;
  std::vector<int> steps;
  // std::vector<bool> packs its elements as bits and gives no bool& to write through, so it is
  // worth testing apart from steps.
  std::vector<bool> switches;
  std::map<std::string, float> weights;
  std::vector<std::vector<Vec2>> paths;
  int played = 0;
  std::string said;
  void Play() { ++played; }
  void Say(const std::string& s) { said = s; }
};

// Runs again for each ReadGadget call in the same process, so registering the same names
// repeatedly has to work. Ease gets no Enum call here, yet the tests rely on its names being
// known.
void RegisterGadget() {
  Registry().Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}, {"Sleepy", Mood::Sleepy}});
  Registry()
      .Type<Gadget>("Gadget")
      .Field("count", &Gadget::count)
      .Field("small", &Gadget::small)
      .Field("speed", &Gadget::speed)
      .Field("precise", &Gadget::precise)
      .Field("on", &Gadget::on)
      .Field("label", &Gadget::label)
      .Field("offset", &Gadget::offset)
      .Field("where", &Gadget::where)
      .Field("tint", &Gadget::tint)
      .Field("mood", &Gadget::mood)
      .Field("ease", &Gadget::ease)
      .Field("steps", &Gadget::steps)
      .Field("switches", &Gadget::switches)
      .Field("weights", &Gadget::weights)
      .Field("paths", &Gadget::paths)
      .Method("Play", &Gadget::Play)
      .Method("Say", &Gadget::Say);
}

// Reads fields into a fresh Gadget; returns the errors.
std::vector<std::string> ReadGadget(const std::string& fieldsJson, Gadget& g) {
  RegisterGadget();
  std::string error;
  auto file = SceneFile::Parse(fieldsJson, "test.json", &error);
  EXPECT_NE(file, nullptr) << error;
  // ASSERT macros need a void function, so the null file is caught by hand after the EXPECT.
  if (!file) return {error};
  // The reader is given this context's address, so the context must outlive it.
  LoadContext ctx("test.json");
  DataReader top = file->Root(&ctx);
  Registry().ReadFields(*Registry().Find("Gadget"), g, top.Member("fields"));
  return ctx.Errors();
}

}  // namespace

TEST(RegistryTest, ReadsEveryPlainFieldKind) {
  Gadget g;
  auto errors = ReadGadget(R"({"fields": {
      "count": -3, "small": 200, "speed": 1.5, "precise": 0.25, "on": true, "label": "茶",
      "offset": [1, 2], "where": [3, 4], "tint": "#FF000080", "mood": "Sleepy", "ease": "InOutQuad",
      "steps": [1, 2, 3], "switches": [true, false], "weights": {"a": 0.5, "b": 2},
      "paths": [[[0, 0], [1, 1]], []]}})",
                           g);
  // Stops here on failure; front() is evaluated only then, when the list is not empty.
  ASSERT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(g.count, -3);
  EXPECT_EQ(g.small, 200);
  EXPECT_FLOAT_EQ(g.speed, 1.5f);
  EXPECT_TRUE(g.on);
  EXPECT_EQ(g.label, "茶");
  EXPECT_EQ(g.offset, Vec2(1, 2));
  // Two numbers are enough for a Vec3, and z stays 0.
  EXPECT_EQ(g.where, Vec3(3, 4, 0));
  EXPECT_FLOAT_EQ(g.tint.r, 1.0f);
  EXPECT_FLOAT_EQ(g.tint.g, 0.0f);
  // The last hex pair is alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(g.tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(g.mood, Mood::Sleepy);
  EXPECT_EQ(g.ease, Ease::InOutQuad);
  EXPECT_EQ(g.steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(g.switches, (std::vector<bool>{true, false}));
  EXPECT_FLOAT_EQ(g.weights.at("b"), 2.0f);
  ASSERT_EQ(g.paths.size(), 2u);
  EXPECT_EQ(g.paths[0][1], Vec2(1, 1));
}

TEST(RegistryTest, BadValuesAreErrorsNamingFileAndPath) {
  struct Case {
    // The object text placed after the "fields" key; message is a part of the error to look for,
    // not the whole of it.
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"({"count": "three"})", "test.json: fields.count: expected a number, got a string"},
      {R"({"count": 1.5})", "fields.count: expected a whole number"},
      {R"({"small": 300})", "fields.small: the number 300 is out of range"},
      {R"({"small": -1})", "fields.small: the number -1 is out of range"},
      {R"({"on": 1})", "fields.on: expected a bool, got a number"},
      {R"({"label": null})", "fields.label: expected a string, got null"},
      {R"({"offset": [1]})", "fields.offset: expected [x, y]"},
      {R"({"where": [1, "y"]})", "fields.where[1]: expected a number, got a string"},
      {R"({"tint": "#12345"})", "fields.tint: expected \"#RRGGBB\""},
      {R"({"tint": "#GG0000"})", "is not a hex colour"},
      {R"({"tint": [1, 0, 2]})", "fields.tint[2]: colour channels go from 0 to 1"},
      {R"({"mood": "Angry"})", "fields.mood: unknown Mood 'Angry' (one of: Calm, Busy, Sleepy)"},
      {R"({"mood": 1})", "fields.mood: expected a name of Mood, got a number"},
      {R"({"ease": "Wobbly"})", "fields.ease: unknown Ease 'Wobbly'"},
      {R"({"steps": [1, "x"]})", "fields.steps[1]: expected a number"},
      {R"({"weights": [1]})", "fields.weights: expected an object of named values, got an array"},
      {R"({"weights": {"a": true}})", "fields.weights.a: expected a number, got a bool"},
      {R"({"paths": [[[0, 0], [1]]]})", "fields.paths[0][1]: expected [x, y]"},
      {R"({"colour": [1, 1, 1]})", "fields.colour: unknown field 'colour' of Gadget"},
  };
  for (const Case& c : cases) {
    Gadget g;
    auto errors = ReadGadget(std::string(R"({"fields": )") + c.fields + "}", g);
    // Exactly one error is wanted, so a bad value must not set off further complaints about its
    // parents.
    ASSERT_EQ(errors.size(), 1u) << c.fields;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << c.fields << " gave: " << errors[0];
  }
  Gadget g;
  EXPECT_FALSE(ReadGadget(R"({"fields": {"count": "x", "speed": 2}})", g).empty());
  EXPECT_FLOAT_EQ(g.speed, 2.0f) << "good fields still read; the load fails as a whole";
  EXPECT_EQ(g.count, 0) << "a bad value leaves the field alone";
}

TEST(RegistryTest, CreatesNamedComponentsAndCallsMethods) {
  RegisterGadget();
  const TypeInfo* info = Registry().Find("Gadget");
  ASSERT_NE(info, nullptr);
  auto c = info->Create();
  EXPECT_EQ(c->TypeName(), "Gadget");
  // Looking up by instance and by name gives the same TypeInfo pointer, so the addresses can be
  // compared.
  EXPECT_EQ(Registry().Find(*c), info);
  const MethodInfo* say = info->FindMethod("Say");
  ASSERT_NE(say, nullptr);
  EXPECT_EQ(say->arg, ArgKind::String);
  // The argument travels in an EventArg of the kind that say->arg announced.
  say->call(*c, EventArg(std::string("hello")));
  EXPECT_EQ(static_cast<Gadget&>(*c).said, "hello");
  EXPECT_EQ(info->FindMethod("Play")->arg, ArgKind::None);
  EXPECT_EQ(Registry().Find("NoSuchType"), nullptr);
}

}  // namespace enginetest
