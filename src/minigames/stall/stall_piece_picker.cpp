/*
 * Builds the tray when it wakes and later answers for all its pieces together. Awake makes each
 * piece from its template, places, turns and scales it, and hands it the stall; the pieces kept in
 * instancedPieces then serve the fading and the completion check. Those are bare pointers, so the
 * pieces must live as long as the picker uses them.
 */
#include "src/minigames/stall/stall_piece_picker.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "src/minigames/stall/stall_piece.h"

namespace fennow::Minigames::Stall {

void StallPiecePicker::Awake() {
  float x = initialXPosition, y = initialYPosition;
  // At least 1, because the row test below takes a remainder by it.
  int perRow = std::max(1, piecesPerRow);
  engine::Transform* parent = transform()->parent();
  engine::GameObject* stall = parent ? parent->gameObject() : nullptr;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(pieces[i], transform());
    StallPiece* piece = made ? made->GetComponent<StallPiece>() : nullptr;
    if (!piece) {
      engine::Log::Error("[StallPiecePicker] Piece template " + std::to_string(i) + " made no StallPiece.");
      if (made) engine::Destroy(made);
      continue;
    }
    made->SetActive(true);
    instancedPieces.push_back(piece);
    made->transform()->SetLocalPosition({x, y, -1});
    // Gives quarter turns counted down from 180: a draw of 0 leaves 180, 1 gives 90 and 2 gives 0.
    float turn = 180.0f - 90.0f * static_cast<float>(engine::Random::Range(0, 3));
    made->transform()->SetLocalRotation(turn);
    engine::Log::Info("[StallPiecePicker] '" + made->name + "' lies turned " + std::to_string(static_cast<int>(turn)) +
                      " degrees.");
    made->transform()->SetLocalScale({piecesScale, piecesScale, piecesScale});
    made->layer = gameObject()->layer + 1;
    // Comes after the position, rotation and scale are set, since the piece records them as its
    // home.
    piece->InitializeValues(stall);
    // With 2 per row and the default spacing, pieces 0 and 1 lie at x = -0.5 and 1.3, and piece 2
    // starts a new row at y = -2.
    if (static_cast<int>(i) % perRow == perRow - 1) {
      y -= ySeparation;
      x = initialXPosition;
    } else {
      x += xSeparation;
    }
  }
}

void StallPiecePicker::ApplyFadeToPieces(StallPiece* selectedPiece) {
  for (StallPiece* piece : instancedPieces)
    if (engine::SpriteRenderer* sprite = piece->Sprite())
      sprite->color = {1, 1, 1, piece->IsInStall() || piece == selectedPiece ? 1.0f : fadeIntensity};
}

void StallPiecePicker::RemoveFadeFromPieces() {
  for (StallPiece* piece : instancedPieces)
    if (engine::SpriteRenderer* sprite = piece->Sprite()) sprite->color = {1, 1, 1, 1};
}

bool StallPiecePicker::IsPuzzleComplete() const {
  // all_of is true for an empty list, so a tray without pieces has to be ruled out separately.
  return !instancedPieces.empty() &&
         std::all_of(instancedPieces.begin(), instancedPieces.end(), [](StallPiece* p) { return p->IsInStall(); });
}

}  // namespace fennow::Minigames::Stall
