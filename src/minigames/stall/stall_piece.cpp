/*
 * Carries a piece through its whole life: resting, growing, being placed, turning and flying back.
 * Trigger events keep the lists of touched points and borders current, and Update turns them into
 * lastPossibleAllocation, the latest spot where the piece would fit. AllocatePiece takes ownership
 * of those points and snaps the piece to them, while ResetLocation gives them up and sends it
 * home. InitializeValues has to run first, once the piece lies in its starting place, because
 * growth and return both measure from the values it records.
 */
#include "src/minigames/stall/stall_piece.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/stall/stall_space_controller.h"

namespace fennow::Minigames::Stall {

namespace {
template <typename T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}
// Also drops handles whose object is gone, so a destroyed point or border does not linger in the
// list.
template <typename T>
void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
  list.erase(
      std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return !r || r.Get() == item; }),
      list.end());
}
// The distinct values of a list, to a hair.
float MeanOfDistinct(std::vector<float> v) {
  // Sorting puts near-equal values side by side, so comparing with the last one kept is enough.
  // Counting each column or row once gives the middle of the piece's extent rather than its centre
  // of mass: for an L with x values 1, 1, 1, 2 the result is 1.5, where a plain mean would give
  // 1.25.
  std::sort(v.begin(), v.end());
  std::vector<float> distinct;
  for (float x : v)
    if (distinct.empty() || std::abs(x - distinct.back()) > 0.001f) distinct.push_back(x);
  float sum = 0;
  for (float x : distinct) sum += x;
  return distinct.empty() ? 0 : sum / static_cast<float>(distinct.size());
}
}  // namespace

void StallPiece::Awake() { resetPositionTimer = resetPositionTime; }

engine::SpriteRenderer* StallPiece::Sprite() const {
  return gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

void StallPiece::InitializeValues(engine::GameObject* stall) {
  initialPosition = transform()->position();
  initialLocalPosition = transform()->localPosition();
  initialScale = transform()->localScale();
  // fmod keeps the sign of its input, so a negative angle is lifted by a full turn: -90 becomes
  // 270.
  float z = std::fmod(transform()->localRotation(), 360.0f);
  targetRotation = {0, 0, z < 0 ? z + 360 : z};
  originStall = stall;
}

// The piece is at full size once it reaches d, a third of the stall's width left of its centre,
// and keeps its tray size for the first fifth of the way there. With x0 = 0, xs = 6 and ws = 3, d
// is 5 and span is 4: x = 1 gives 1, x = 3 gives 0.5 and x = 5 gives 0. A zero span would divide
// by zero, so it becomes a plain step at d.
float StallPiece::GrowthFactor(float x, float x0, float xs, float ws) {
  float d = xs - ws / 3;
  float span = 0.8f * (d - x0);
  if (span == 0) return x < d ? 1.0f : 0.0f;
  return std::clamp((d - x) / span, 0.0f, 1.0f);
}

void StallPiece::Grow() {
  engine::GameObject* stall = originStall.Get();
  if (!stall) return;
  auto* stallSprite = stall->GetComponent<engine::SpriteRenderer>();
  float ws = stallSprite ? stallSprite->Bounds().width : 0;
  float xs = stall->transform()->position().x;
  if (!warnedEdge && xs - ws / 3 == initialPosition.x) {
    // A piece that starts right at the stall's edge has no way to grow over: it jumps in size.
    engine::Log::Warning("[StallPiece] '" + gameObject()->name +
                         "' starts at the stall's edge; it has no room to grow.");
    warnedEdge = true;
  }
  float t = GrowthFactor(transform()->position().x, initialPosition.x, xs, ws);
  engine::Vec3 one{1, 1, 1};
  // Blends between the recorded scale and 1: a tray scale of 0.8 at t = 0.5 gives 0.9.
  transform()->SetLocalScale(one + (initialScale - one) * t);
  sizeScaleMod = 1 - t;
}

bool StallPiece::isValidAssignment(const std::vector<engine::Ref<engine::GameObject>>& points) const {
  if (points.size() != 4) return false;
  for (const auto& p : points) {
    engine::GameObject* go = p.Get();
    if (!go) return false;
    auto* space = go->GetComponent<StallSpaceController>();
    if (!space) return false;
    engine::GameObject* owner = space->ReturnOwner();
    // Points the piece already owns are accepted, so it can be shifted to a spot that overlaps its
    // present one.
    if (owner && owner != gameObject()) return false;
  }
  return true;
}

bool StallPiece::ReadyForAllocation() const {
  return lastPossibleAllocation.has_value() && !touchingBorder && isValidAssignment(*lastPossibleAllocation);
}

void StallPiece::Update() {
  Grow();
  std::vector<engine::Ref<engine::GameObject>> snapshot = spaces;
  // An unfit position leaves the earlier spot in place, so a piece let go slightly off the points
  // still snaps to the last four that fitted. Blocked pieces are left out, which keeps a piece
  // flying home from noting points it passes over.
  if (isValidAssignment(snapshot) && !touchingBorder && availableToPick) lastPossibleAllocation = snapshot;
  float dt = engine::Time::DeltaTime();
  if (!availableToPick) {
    resetPositionTimer -= dt;
    if (resetPositionTimer < 0) availableToPick = true;
  }
  if (rotationTimer > 0) {
    rotationTimer -= dt;
    if (rotationTimer < 0) canRotate = true;
  }
}

void StallPiece::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (!go) return;
  if (go->GetComponent<StallSpaceController>() && !Contains(spaces, go)) spaces.emplace_back(go);
  if (go->GetComponent<StallBorder>()) {
    if (!Contains(borders, go)) borders.emplace_back(go);
    touchingBorder = true;
  }
}

void StallPiece::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  Remove(spaces, go);
  Remove(borders, go);
  // A piece can overlap several borders at once; the flag falls only when the last of them is
  // left.
  if (borders.empty()) touchingBorder = false;
}

void StallPiece::ReleaseSpaces() {
  for (auto& s : spacesOccupied)
    if (StallSpaceController* space = s.Get()) space->ReleaseOwner();
  spacesOccupied.clear();
}

void StallPiece::AllocatePiece() {
  // The old points are freed before the new ones are taken; the other way round, a point in both
  // sets would end up without an owner.
  ReleaseSpaces();
  if (touchingBorder || !lastPossibleAllocation) {
    ResetLocation();
    inStall = false;
    return;
  }
  std::vector<float> xs, ys;
  for (auto& p : *lastPossibleAllocation) {
    engine::GameObject* go = p.Get();
    auto* space = go ? go->GetComponent<StallSpaceController>() : nullptr;
    if (!space) continue;
    space->SetOwner(gameObject());
    spacesOccupied.emplace_back(space);
    engine::Vec3 w = go->transform()->position();
    xs.push_back(w.x);
    ys.push_back(w.y);
  }
  transform()->SetPosition({MeanOfDistinct(xs), MeanOfDistinct(ys), 1});
  MinigameWorld::PlaySound(gameObject(), "put_piece");
  inStall = true;
}

// With a minimum of 1.5, a distance of 1.5 or more gives the full sound, 1.125 up to 1.5 the short
// one, and anything less is silent.
const char* StallPiece::ReturnSound(float d, float minimumDistance) {
  if (d >= minimumDistance) return "return_piece";
  if (d >= 0.75f * minimumDistance) return "short_return";
  return nullptr;
}

void StallPiece::ResetLocation() {
  ReleaseSpaces();
  inStall = false;
  // Blocks picking for as long as the flight takes; Update counts the timer down and lifts the
  // block.
  availableToPick = false;
  resetPositionTimer = resetPositionTime;
  engine::Vec3 p = transform()->position();
  float d = std::sqrt((p.x - initialPosition.x) * (p.x - initialPosition.x) +
                      (p.y - initialPosition.y) * (p.y - initialPosition.y));
  if (const char* sound = ReturnSound(d, returnSoundMinimumDistance)) MinigameWorld::PlaySound(gameObject(), sound);
  engine::Tweens::KillByTarget(static_cast<const void*>(transform()));
  // The callback holds a handle instead of the bare pointer, so it does nothing if the piece is
  // gone by the time the move completes.
  engine::Ref<StallPiece> self = this;
  engine::Tweens::LocalMove(transform(), initialLocalPosition, resetPositionTime)
      .SetEase(engine::Ease::OutCubic)
      .SetLink(this)
      .OnComplete([self] {
        if (StallPiece* piece = self.Get())
          if (engine::SpriteRenderer* sprite = piece->Sprite()) sprite->sortingOrder = 1;
      });
  // Forgets the old spot, so the piece has to find four fitting points again before it can be
  // placed.
  lastPossibleAllocation.reset();
}

void StallPiece::blockPiece() {
  availableToPick = false;
  resetPositionTimer = resetPositionTime;
}

void StallPiece::RotateInDirection(const std::string& direction) {
  if (!canRotate) return;
  // The angle wraps within one turn: 270 turned left becomes 0. A right turn from 0 gives -90,
  // since fmod keeps the sign. Any other word leaves the angle as it is.
  if (direction == "left") targetRotation.z = std::fmod(targetRotation.z + 90.0f, 360.0f);
  else if (direction == "right") targetRotation.z = std::fmod(targetRotation.z - 90.0f, 360.0f);
  targetRotation.x = 0;
  targetRotation.y = 0;
  engine::Tweens::LocalRotate(transform(), targetRotation.z, rotationTime).SetEase(engine::Ease::InQuad).SetLink(this);
  MinigameWorld::PlaySound(gameObject(), "rotate_piece");
  // Further turns are refused until Update has run rotationTimer down, so quarter turns do not
  // pile up in mid-tween.
  canRotate = false;
  rotationTimer = rotationTime;
}

std::vector<StallSpaceController*> StallPiece::GetSpacesCovered() const {
  std::vector<StallSpaceController*> out;
  for (const auto& s : spacesOccupied)
    if (StallSpaceController* space = s.Get()) out.push_back(space);
  return out;
}

void StallPiece::PlaySelectedSoundEffect() { MinigameWorld::PlaySound(gameObject(), "select_piece"); }

}  // namespace fennow::Minigames::Stall
