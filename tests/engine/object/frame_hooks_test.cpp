/*
 * Checks how the engine finds out which per-frame methods a component type overrides, so that each
 * frame calls only those. The static asserts test the mask worked out from the type at compile
 * time, and the fixture's test runs real frames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/world.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {
using engine::Component;
using engine::GameObject;
using Trace = std::vector<std::string>;

struct Plain : Component {};
struct UpdateOnly : Component {
  void Update() override {}
};
class PrivateLate : public Component {
  void LateUpdate() override {}
};
struct Middle : Component {
  void FixedUpdate() override {}
};
struct Leaf : Middle {};

// A type that overrides nothing gets an empty mask.
static_assert(Component::FrameHooksOf<Plain>() == 0);
static_assert(Component::FrameHooksOf<UpdateOnly>() == engine::kHookUpdate);
static_assert(Component::FrameHooksOf<PrivateLate>() == engine::kHookLateUpdate, "a private override still counts");
static_assert(Component::FrameHooksOf<Leaf>() == engine::kHookFixedUpdate, "an override in a base class counts");
static_assert(Component::FrameHooksOf<Tracer>() == (engine::kHookUpdate | engine::kHookLateUpdate));

class FrameHooksTest : public EngineTest {
 protected:
  Trace trace;
};

// Components attached without their static type keep every hook, so nothing is ever skipped
// that should run; the frame keeps creation order across the narrowed lists.
TEST_F(FrameHooksTest, HooksRunInCreationOrderWhateverWayTheComponentWasAdded) {
  auto* go = GameObject::Create("A");
  go->AddComponent<Tracer>(&trace, "typed")->traceUpdates = true;
  auto* untyped = static_cast<Tracer*>(go->AttachComponent(std::make_unique<Tracer>(&trace, "untyped")));
  untyped->traceUpdates = true;
  EXPECT_EQ(untyped->frameHooks(), engine::kAllHooks);
  go->AddComponent<UpdateOnly>();
  Frame();
  // The first frame also logs the hooks that run once, such as Start. Clearing here leaves a frame
  // of updates only.
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"typed.Update", "untyped.Update", "typed.LateUpdate", "untyped.LateUpdate"}));
  // The frame that removes the component is cleared away as well, so the last comparison shows
  // what the lists hold afterwards.
  engine::Destroy(untyped);
  Frame();
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"typed.Update", "typed.LateUpdate"}));
}

}  // namespace
}  // namespace enginetest
