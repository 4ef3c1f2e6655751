/*
 * Keeps an enabled drawable on the renderer's list, finds the canvas above it, and defines the
 * order of world drawables. Registration is tracked in registered_, so repeated enabling,
 * disabling and destruction change the list once. The canvas search is cached against the
 * transform's version and runs again only after that number changes.
 */
#include "engine/render/drawable.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_signature.h"
#include "engine/render/graphics.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"

namespace engine {

Drawable::Drawable() : creationIndex_(Graphics::NextCreationIndex()) {}

Drawable::~Drawable() {
  if (registered_) Graphics::Unregister(this);
}

int Drawable::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayer); }

Canvas* Drawable::canvas() const {
  GameObject* go = gameObject();
  if (!go) return nullptr;
  unsigned v = go->transform()->version();
  if (v != canvasVersion_) {
    canvasVersion_ = v;
    canvas_ = nullptr;
    // A canvas belongs to the canvas above it, not to itself.
    Transform* t = dynamic_cast<const Canvas*>(this) ? go->transform()->parent() : go->transform();
    // The nearest canvas going up wins, and reaching the root without one leaves null, which is
    // cached too.
    for (; t && !canvas_; t = t->parent()) canvas_ = t->gameObject()->GetComponent<Canvas>();
  }
  return canvas_;
}

void Drawable::AddToSignature(DrawSignature& sig) const { sig.Add(Time::FrameCount()); }

void Drawable::OnEnable() {
  if (!registered_) {
    Graphics::Register(this);
    registered_ = true;
  }
}

void Drawable::OnDisable() {
  if (registered_) {
    Graphics::Unregister(this);
    registered_ = false;
  }
}

void Drawable::OnDestroy() { OnDisable(); }

bool DrawsBefore(const Drawable& a, const Drawable& b) {
  int la = a.sortingLayerIndex(), lb = b.sortingLayerIndex();
  if (la != lb) return la < lb;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  return a.creationIndex() < b.creationIndex();
}

}  // namespace engine
