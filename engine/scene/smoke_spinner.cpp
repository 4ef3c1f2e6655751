/*
 * Turns an object a little each frame and adds up the angle turned, while a routine begun in Start
 * waits on that total and then logs and fires the event once.
 */
#include "engine/scene/smoke_spinner.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "engine/scene/registry.h"

namespace engine {

void SmokeSpinner::Start() { StartRoutine(WaitForLaps()); }

void SmokeSpinner::Update() {
  const float step = degreesPerSecond * Time::DeltaTime();
  // The absolute step is counted, so a negative speed completes laps too. At 360 degrees per
  // second, one lap ends the wait after about a second.
  turned_ += std::fabs(step);
  transform()->SetLocalRotation(std::fmod(transform()->localRotation() + step, 360.0f));
}

Routine SmokeSpinner::WaitForLaps() {
  co_await WaitUntil([this] { return turned_ >= 360.0f * static_cast<float>(laps); });
  finished_ = true;
  Log::Info("[Smoke] spinner finished its lap");
  onLap.Invoke();
}

void RegisterSmokeTypes(ComponentRegistry& reg) {
  reg.Type<SmokeSpinner>("SmokeSpinner")
      .Field("degreesPerSecond", &SmokeSpinner::degreesPerSecond)
      .Field("laps", &SmokeSpinner::laps)
      .Field("onLap", &SmokeSpinner::onLap)
      .Method("Stop", &SmokeSpinner::Stop)
      .Method("SetSpeed", &SmokeSpinner::SetSpeed);
}

}  // namespace engine
