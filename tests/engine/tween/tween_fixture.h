#pragma once
// Tween tests run at 8 frames per second so that times and values come out exact.

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {

class TweenTest : public EngineTest {
 protected:
  static constexpr float kFrame = 0.125f;
  TweenTest() { engine().SetFixedFrameTime(kFrame); }

  // Runs frames for the given seconds of game time.
  void Seconds(float s) { Frame(static_cast<int>(s / kFrame + 0.5f)); }

  // A tween that writes every callback into `trace` as "<label>.<callback>".
  engine::TweenHandle Traced(engine::TweenHandle h, const std::string& label) {
    return h.OnStart([this, label] { trace.push_back(label + ".start"); })
        .OnUpdate([this, label] { trace.push_back(label + ".update"); })
        .OnStepComplete([this, label] { trace.push_back(label + ".step"); })
        .OnComplete([this, label] { trace.push_back(label + ".complete"); })
        .OnKill([this, label] { trace.push_back(label + ".kill"); });
  }

  engine::Transform* NewTransform(const std::string& name = "T") {
    return engine::GameObject::Create(name)->transform();
  }

  float value = 0;
  std::vector<std::string> trace;
};

// A colour holder in the shape of a sprite renderer or UI image.
class Tint : public engine::Component {
 public:
  engine::Color color() const { return color_; }
  void SetColor(engine::Color c) { color_ = c; }

 private:
  engine::Color color_ = engine::Color::White();
};

// The other shape: a public colour field, as the sprite renderer has.
struct Swatch : engine::Component {
  engine::Color color = engine::Color::Black();
};

}  // namespace enginetest
