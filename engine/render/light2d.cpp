/*
 * Keeps enabled lights in the list that Graphics holds, which Group filters by name.
 */
#include "engine/render/light2d.h"

#include "engine/render/graphics.h"

namespace engine {

std::vector<Light2D*> Light2D::Group(const std::string& name) {
  std::vector<Light2D*> out;
  for (Light2D* l : Graphics::lights())
    if (l->group == name) out.push_back(l);
  return out;
}

Light2D::~Light2D() { OnDisable(); }

void Light2D::OnEnable() {
  // OnDisable, OnDestroy and the destructor can each run; the flag keeps one Unregister per
  // Register.
  if (!registered_) {
    Graphics::Register(this);
    registered_ = true;
  }
}
void Light2D::OnDisable() {
  if (registered_) {
    Graphics::Unregister(this);
    registered_ = false;
  }
}
void Light2D::OnDestroy() { OnDisable(); }

}  // namespace engine
