// The hero's walk cycle calls for a footstep at each foot's contact, through the random sound
// queue on his object (zones such as leaves or sand change what that queue plays).

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/random_audio_queue.h"
#include "src/game.h"
#include "tests/engine/engine_fixture.h"

namespace {

class HeroFootstepsTest : public enginetest::EngineTest {};

TEST_F(HeroFootstepsTest, EveryWalkCycleStepsTwice) {
  fennow::RegisterGameTypes();
  world().BeginBatch();  // fields first, then the components wake, as from a scene file
  auto* hero = engine::GameObject::Create("Fennow");
  hero->AddComponent<engine::SpriteRenderer>();
  auto* queue = hero->AddComponent<fennow::Audio::RandomAudioQueue>();
  queue->soundsToQueue = {"step_a", "step_b"};
  int steps = 0;
  queue->OnAudioPlay.AddListener([&] { ++steps; });
  auto* animator = hero->AddComponent<engine::Animator>();
  animator->controller = "anim/fennow.json";
  world().EndBatch();
  animator->SetBool("IsMoving", true);
  animator->Play("Walk");
  Frame(36);  // 0.6 s: one whole six-frame cycle at 10 frames a second
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  EXPECT_EQ(steps, 2);
  Frame(36);
  EXPECT_EQ(steps, 4);
}

}  // namespace
