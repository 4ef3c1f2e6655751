/*
 * Looks up the frame's sprite renderer and animator once in Awake; until then both getters return
 * null.
 */
#include "src/story/intro/intro_frame.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::Story {

void IntroFrame::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  animator = gameObject()->GetComponent<engine::Animator>();
}

}  // namespace fennow::Story
