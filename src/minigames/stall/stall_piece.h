#pragma once
// One piece of Wren's stall: four cells that lie in the tray, grow as they near the stall, snap
// onto four free grid points, turn in quarter steps and fly back when dropped where they do not fit.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames::Stall {

class StallSpaceController;

class StallPiece : public engine::Component {
 public:
  // Scene fields.
  float rotationTime = 0.25f;
  float resetPositionTime = 0.4f;
  float returnSoundMinimumDistance = 1.5f;
  int pieceType = 0;

  engine::Ref<engine::GameObject> originStall;
  std::vector<engine::Ref<engine::GameObject>> spaces;
  std::vector<engine::Ref<engine::GameObject>> borders;
  std::optional<std::vector<engine::Ref<engine::GameObject>>> lastPossibleAllocation;
  std::vector<engine::Ref<StallSpaceController>> spacesOccupied;
  engine::Vec3 initialPosition{};
  engine::Vec3 initialLocalPosition{};
  engine::Vec3 initialScale{1, 1, 1};
  engine::Vec3 targetRotation{};
  float resetPositionTimer = 0;
  float sizeScaleMod = 0;
  float rotationTimer = 0;
  bool inStall = false;
  bool touchingBorder = false;
  bool availableToPick = true;
  bool canRotate = true;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void InitializeValues(engine::GameObject* stall);
  void RotateInDirection(const std::string& direction);
  void AllocatePiece();
  void ResetLocation();
  void blockPiece();

  int AmmountOfSpaces() const { return static_cast<int>(spaces.size()); }
  bool IsInStall() const { return inStall; }
  bool ReadyForAllocation() const;
  bool IsBlocked() const { return !availableToPick; }
  int GetPieceType() const { return pieceType; }
  std::vector<StallSpaceController*> GetSpacesCovered() const;
  void PlaySelectedSoundEffect();
  engine::SpriteRenderer* Sprite() const;

  // Four points, none owned by another piece.
  bool isValidAssignment(const std::vector<engine::Ref<engine::GameObject>>& points) const;
  // How far toward tray size (1) or full size (0) a piece at world x is, for a stall at xs of
  // rendered width ws and a piece that started at x0.
  static float GrowthFactor(float x, float x0, float xs, float ws);
  // The sound of a return over distance d: "return_piece", "short_return" or none.
  static const char* ReturnSound(float d, float minimumDistance);

 private:
  void Grow();
  void ReleaseSpaces();
  bool warnedEdge = false;
};

}  // namespace fennow::Minigames::Stall
