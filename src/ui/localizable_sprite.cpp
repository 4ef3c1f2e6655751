/*
 * Looks up the settings language in a per-object map; without a game manager or settings it uses
 * "sch", and a language that has no entry leaves the renderer untouched.
 */
#include "src/ui/localizable_sprite.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/game_manager.h"
#include "src/core/settings.h"

namespace fennow::Background {

void LocalizableSprite::Start() {
  using GameManagement::GameManager;
  GameManager* gm = GameManager::Instance();
  const std::string language = gm && gm->Settings ? gm->Settings->Language() : std::string("sch");
  auto it = sprites.find(language);
  if (it == sprites.end()) return;  // the scene's own sprite stays
  if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) r->SetSprite(it->second);
}

}  // namespace fennow::Background
