/*
 * Keeps a stamp's home cell and present cell apart, so the stamp is solved when the two agree.
 * Swapping changes the cells at once and leaves tweens to move the pictures afterwards. The look
 * setters do more than change a material: some set or clear the neighbour and faded marks that the
 * cursor reads to decide what a press does.
 */
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"

#include <string>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::Stamps {

// Runs from Awake and again from StampPuzzle::Build; a repeat only looks up the renderer again and
// restores the plain material.
void PuzzleStamp::StartSequence() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->SetMaterial(defaultMaterial);
}

// Also puts the stamp in its home cell, so it counts as solved until the shuffle changes the
// current cell.
void PuzzleStamp::SetTargetLocation(GridPlace p) {
  xTarget = currentX = p.x;
  yTarget = currentY = p.y;
}

void PuzzleStamp::SetCurrentLocation(GridPlace p) {
  currentX = p.x;
  currentY = p.y;
}

void PuzzleStamp::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
  // Lets a sprite be given before Awake has found the renderer.
  if (!spriteRenderer) StartSequence();
  if (!spriteRenderer) return;
  spriteRenderer->SetSprite(std::move(sprite));
  // Stays hidden until RevealStamp, so pictures still waiting their turn are not drawn.
  spriteRenderer->SetEnabled(false);
}

void PuzzleStamp::RevealStamp() {
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
}

void PuzzleStamp::RepositionAtTop(int distance) {
  engine::Vec3 p = transform()->position();
  transform()->SetPosition({p.x, p.y + static_cast<float>(distance), p.z});
}

void PuzzleStamp::SetPosition(engine::Vec3 local) { transform()->SetLocalPosition(local); }

engine::Vec2 PuzzleStamp::GetSpriteSize() {
  engine::Vec2 size = spriteRenderer && spriteRenderer->sprite() ? spriteRenderer->sprite()->size() : engine::Vec2{};
  // The margins come off both sides: a sprite 100 wide with a margin of 5 gets a box 90 wide. The
  // full sprite size is returned, so the grid spacing ignores the margins.
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>())
    box->size = {size.x - 2 * colliderHorizontalMargin, size.y - 2 * colliderVerticalMargin};
  return size;
}

void PuzzleStamp::SwapWithPiece(PuzzleStamp* other, float swapTime) {
  if (!other) return;
  GridPlace mine = GetCurrentLocation();
  SetCurrentLocation(other->GetCurrentLocation());
  other->SetCurrentLocation(mine);
  // The two moving stamps are drawn above the resting ones, which lie at 0, with this one on top;
  // settle puts each back to 0.
  if (spriteRenderer) spriteRenderer->sortingOrder = 2;
  if (other->spriteRenderer) other->spriteRenderer->sortingOrder = 1;
  engine::Vec3 here = transform()->position(), there = other->transform()->position();
  // Captures a handle instead of a raw pointer, so the callback can tell when the stamp is gone.
  auto settle = [](engine::Ref<PuzzleStamp> s) {
    return [s] {
      if (PuzzleStamp* stamp = s.Get(); stamp && stamp->spriteRenderer) stamp->spriteRenderer->sortingOrder = 0;
    };
  };
  engine::Tweens::Move(transform(), there, swapTime)
      .SetEase(engine::Ease::OutCubic)
      .SetLink(this)
      .OnComplete(settle(this));
  engine::Tweens::Move(other->transform(), here, swapTime)
      .SetEase(engine::Ease::OutCubic)
      .SetLink(other)
      .OnComplete(settle(other));
  MinigameWorld::PlaySound(gameObject(), "stamp_swipe" + std::to_string(engine::Random::Range(1, 5)));
}

// Leaves the marks alone, so a hovered neighbour can still be swapped.
void PuzzleStamp::SetHoverMaterial() {
  if (spriteRenderer) spriteRenderer->SetMaterial(hoverMaterial);
}

// Clearing the marks along with the look is what ends a selection for this stamp.
void PuzzleStamp::SetDefaultMaterial() {
  if (spriteRenderer) spriteRenderer->SetMaterial(defaultMaterial);
  markedAsNeighbor = false;
  markedAsFaded = false;
}

void PuzzleStamp::SetSelectedMaterial() {
  if (spriteRenderer) spriteRenderer->SetMaterial(selectedMaterial);
  MinigameWorld::PlaySound(gameObject(), "select_stamp");
}

void PuzzleStamp::SetNeighborMaterial() {
  if (spriteRenderer) spriteRenderer->SetMaterial(neighborMaterial);
  markedAsNeighbor = true;
}

void PuzzleStamp::SetFadeMaterial() {
  if (spriteRenderer) spriteRenderer->SetMaterial(fadeMaterial);
  markedAsFaded = true;
}

}  // namespace fennow::Minigames::Stamps
