/*
 * Gives a graphic its RectTransform's rectangle, empty without a game object.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

Rect Graphic::rect() const { return gameObject() ? RectTransform::SpaceRect(gameObject()) : Rect{}; }

}  // namespace engine
