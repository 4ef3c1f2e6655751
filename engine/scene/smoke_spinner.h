#pragma once
// A small component for the engine's smoke scene: turns its object at a steady speed and, from a
// routine, reports when it has turned a full lap, then fires its scene-wired event.

#include "engine/object/component.h"
#include "engine/scene/scene_event.h"

namespace engine {

class ComponentRegistry;

class SmokeSpinner : public Component {
 public:
  float degreesPerSecond = 360;
  int laps = 1;
  SceneEvent onLap;

  void Start() override;
  void Update() override;
  void Stop() { degreesPerSecond = 0; }
  void SetSpeed(float d) { degreesPerSecond = d; }

  float turned() const { return turned_; }
  bool finished() const { return finished_; }

 private:
  Routine WaitForLaps();
  float turned_ = 0;
  bool finished_ = false;
};

void RegisterSmokeTypes(ComponentRegistry& reg);

}  // namespace engine
