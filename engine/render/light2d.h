#pragma once
// Light2D: lights for the world layer. When a scene has at least one enabled light, each camera
// multiplies a light map over the world it drew: the map starts at the sum of the global lights
// (colour times intensity; black when there are none) and every point light adds a soft disc of
// its colour times intensity, fading to nothing at its radius. A scene without lights is drawn
// unlit. Screen-space canvases and unlit drawables are never darkened.
//
// Lights carry a group name so a story event can dim or tint a set of them together
// (Light2D::Group("street")).

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class Light2D : public Component {
 public:
  enum class Type { Global, Point };

  Type type = Type::Global;
  Color color = Color::White();
  float intensity = 1.0f;
  float radius = 200.0f;  // point lights, world units
  std::string group;

  // Enabled lights of the named group, in creation order.
  static std::vector<Light2D*> Group(const std::string& name);

  ~Light2D() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
