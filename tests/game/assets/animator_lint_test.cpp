// Every animator controller of the game parses, every state has frames, and every frame's sprite
// exists and loads.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/animator_controller.h"
#include "engine/core/files.h"
#include "engine/render/sprite_cache.h"

namespace {
namespace fs = std::filesystem;

// Follows each animator controller in the anim folder from its states to their clips, and from the
// clips to sprite files that must load. A second test then plays the hero's controller by hand,
// stepping time with Update, to check that the book triggers lead into the reading pose and out
// again.
TEST(AnimatorLint, EveryControllerParsesAndEveryStateShowsLoadableFrames) {
  fs::path root = fs::path(engine::Files::AssetRoot()) / "anim";
  ASSERT_TRUE(fs::is_directory(root));
  int controllers = 0;
  for (const auto& e : fs::directory_iterator(root)) {
    if (e.path().extension() != ".json") continue;
    SCOPED_TRACE(e.path().string());
    ++controllers;
    auto text = engine::Files::ReadText(e.path().string());
    ASSERT_TRUE(text);
    std::vector<std::string> errors;
    auto c = engine::ParseAnimatorController(*text, e.path().string(), &errors, true);
    ASSERT_NE(c, nullptr) << (errors.empty() ? "" : errors.front());
    for (const auto& state : c->states) {
      SCOPED_TRACE(state.name);
      std::vector<int> clips;
      // A blend state names one clip per motion, any other state a single one; both are indexes
      // into the controller's clip list.
      if (state.IsBlend()) {
        for (const auto& m : state.motions) clips.push_back(m.clip);
      } else {
        clips.push_back(state.clip);
      }
      ASSERT_FALSE(clips.empty());
      for (int clip : clips) {
        // The range checks are ASSERTs because the next lines index the clip list with this
        // number.
        ASSERT_GE(clip, 0);
        ASSERT_LT(clip, static_cast<int>(c->clips.size()));
        ASSERT_FALSE(c->clips[clip].frames.empty()) << "a state without frames";
        for (const auto& frame : c->clips[clip].frames) {
          // Frame names may come with or without the folder: "a.svg" becomes "sprites/a.svg",
          // while "sprites/a.svg" stays as it is.
          const std::string path = frame.rfind("sprites/", 0) == 0 ? frame : "sprites/" + frame;
          EXPECT_NE(engine::SpriteCache::Load(path), nullptr) << path;
        }
      }
    }
  }
  // With no controller in the folder the loop would pass without checking anything.
  EXPECT_GT(controllers, 0);
}

}  // namespace

#include "engine/anim/animator_playback.h"

namespace {

// Conversations raise "book" on the hero ("fennow book" sentences) and the tea book raises
// "read_book": both open and close the reading pose, from idle and from talking.
TEST(HeroAnimator, BothBookTriggersOpenAndCloseTheReadingPose) {
  struct Case {
    const char* trigger;
    const char* from;
  };
  for (const Case& c : {Case{"book", "Idle"}, Case{"book", "Talk"}, Case{"read_book", "Idle"}}) {
    SCOPED_TRACE(std::string(c.trigger) + " from " + c.from);
    engine::AnimatorPlayback p;
    p.SetController(engine::LoadAnimatorController("anim/fennow.json"));
    ASSERT_NE(p.controller(), nullptr);
    ASSERT_TRUE(p.Play(c.from));
    p.SetTrigger(c.trigger);
    p.Update(0.01f);
    EXPECT_EQ(p.CurrentStateName(), "ReadBookStart");
    // Five seconds in all: the opening clip has run out, and the pose holds until the trigger
    // comes again.
    for (int i = 0; i < 100; ++i) p.Update(0.05f);
    EXPECT_EQ(p.CurrentStateName(), "ReadBook");
    p.SetTrigger(c.trigger);
    p.Update(0.01f);
    EXPECT_EQ(p.CurrentStateName(), "ReadBookEnd");
  }
}

}  // namespace
