// A replay's checkpoints: the state they keep and the words that say what differs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/session_recording.h"
#include "engine/core/state_report.h"

namespace fennow {
namespace {

// Feeds the state report small hand-written sections, then checks the text CheckpointState builds
// from them and the sentence CompareCheckpoint returns once the state has moved away from a
// recorded text. The scene, flags and hero callbacks capture the fixture and read its fields
// whenever they are called, so a test changes the game's state by assigning to scene, flags or x.
// Those fields are public because the case lambdas reach them through a CheckpointTest reference.
class CheckpointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::StateReport::Set("scene", [this](nlohmann::json& j) { j = scene; });
    engine::StateReport::Set("flags", [this](nlohmann::json& j) { j = flags; });
    engine::StateReport::Set("locations", [](nlohmann::json& j) { j = {{"WestForest", 1}}; });
    engine::StateReport::Set("hero", [this](nlohmann::json& j) {
      j = {{"position", {x, -240.0f}}, {"movementEnabled", true}};
    });
    // This section is here to be left out: the expected checkpoint has no dialogue key.
    engine::StateReport::Set("dialogue", [](nlohmann::json& j) { j = "not kept"; });
  }
  // The callbacks hold the fixture's address, so they must be gone before the fixture is.
  void TearDown() override { engine::StateReport::Clear(); }

 public:
  std::string scene = "FennowHouse";
  nlohmann::json flags = {{"hasBook", 1}, {"tutorialSeen", 1}};
  float x = -260.25f;
};

TEST_F(CheckpointTest, KeepsSceneFlagsAndHeroOnly) {
  const nlohmann::json kept = nlohmann::json::parse(CheckpointState());
  // Comparing parsed JSON leaves key order and spacing out of the test.
  EXPECT_EQ(kept, nlohmann::json::parse(R"({"scene":"FennowHouse","flags":{"hasBook":1,"tutorialSeen":1},
                                           "locations":{"WestForest":1},"hero":[-260.25,-240.0]})"));
  EXPECT_EQ(CompareCheckpoint(CheckpointState()), "");
}

TEST_F(CheckpointTest, SaysWhatDiffers) {
  const std::string recorded = CheckpointState();
  struct Case {
    std::function<void(CheckpointTest&)> change;
    std::string says;
  };
  const Case cases[] = {
      {[](CheckpointTest& t) { t.scene = "WestForest"; }, "the scene is WestForest, the recording had FennowHouse"},
      {[](CheckpointTest& t) { t.flags["hasBook"] = 0; }, "flag hasBook is 0, the recording had 1"},
      {[](CheckpointTest& t) { t.flags.erase("tutorialSeen"); }, "flag tutorialSeen is none, the recording had 1"},
      {[](CheckpointTest& t) { t.flags["ottoGoHome"] = 2; }, "flag ottoGoHome is 2, the recording had none"},
      {[](CheckpointTest& t) { t.x = -260.0f; }, "the hero is at [-260.0,-240.0], the recording had [-260.25,-240.0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const std::string scene0 = scene;
    const nlohmann::json flags0 = flags;
    const float x0 = x;
    c.change(*this);
    EXPECT_EQ(CompareCheckpoint(recorded), c.says);
    // Undone after each case, so the next one differs from the recording in one thing only.
    scene = scene0;
    flags = flags0;
    x = x0;
  }
  // Valid JSON, but an array, so there are no sections to compare.
  EXPECT_EQ(CompareCheckpoint("[1, 2]"), "the recorded checkpoint is not a JSON object");
}

}  // namespace
}  // namespace fennow
