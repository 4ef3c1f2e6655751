/*
 * Cross-fades a scene between numbered groups of lights on a timer. Moods() ties each group to its
 * lights and to the fields that hold their authored intensities, so the other methods need just a
 * mood number. Start records those intensities, darkens all but the first mood and launches cycle,
 * which starts turnOff and turnOn side by side at each change. turnOn fades up to the recorded
 * values, so Start must come first.
 */
#include "src/presentation/light/light_carousel.h"

#include "engine/object/game_object.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"

namespace fennow::Background {

namespace {
// The tween holds the light by reference: a light gone with its scene is left alone.
void TweenIntensity(engine::Light2D* light, float to, float duration) {
  engine::Ref<engine::Light2D> ref(light);
  // The getter reads the light's present intensity and gives 0 once the light is gone.
  engine::Tweens::Float([ref] { return ref ? ref.Get()->intensity : 0.0f; },
                        [ref](float v) {
                          if (engine::Light2D* l = ref.Get()) l->intensity = v;
                        },
                        to, duration);
}
}  // namespace

// The entries point at this component's own fields, so writing through value in Start is seen by
// later calls. A mood's index is its number minus 1; reordering the list would also upset the
// checks on numbers 1 and 4 in turnOn.
std::vector<LightCarousel::Mood> LightCarousel::Moods() {
  return {
      {&normal,
       {{&normalGlobal, &normalGlobalValue},
        {&normalLight1, &normalLight1Value},
        {&normalLight2, &normalLight2Value},
        {&normalLight3, &normalLight3Value},
        {&normalLight4, &normalLight4Value},
        {&normalLight5, &normalLight5Value}}},
      {&rainyDay,
       {{&rainy1, &rainy1Value},
        {&rainy2, &rainy2Value},
        {&rainy3, &rainy3Value},
        {&rainy4, &rainy4Value},
        {&rainy5, &rainy5Value}}},
      {&nightWith,
       {{&nightWith1, &nightWith1Value},
        {&nightWith2, &nightWith2Value},
        {&nightWith3, &nightWith3Value},
        {&nightWith4, &nightWith4Value}}},
      {&nightWithout,
       {{&nightWitout1, &nightWitout1Value},
        {&nightWitout2, &nightWitout2Value},
        {&nightWitout3, &nightWitout3Value},
        {&nightWitout4, &nightWitout4Value},
        {&nightWitout5, &nightWitout5Value},
        {&nightWitout6, &nightWitout6Value},
        {&nightWitout7, &nightWitout7Value}}},
      {&coldMor, {{&coldMorGlobal, &coldMorGlobalValue}, {&coldMorLight, &coldMorLightValue}}},
      {&warmDay,
       {{&warmLight1, &warmLight1Value},
        {&warmLight2, &warmLight2Value},
        {&warmLight3, &warmLight3Value},
        {&warmLight4, &warmLight4Value},
        {&warmLight5, &warmLight5Value}}},
  };
}

void LightCarousel::Start() {
  std::vector<Mood> moods = Moods();
  for (std::size_t m = 0; m < moods.size(); ++m) {
    for (const Light& l : moods[m].lights) {
      engine::Light2D* light = l.light->Get();
      // An unset light is skipped here and in both fades.
      if (!light) continue;
      *l.value = light->intensity;
      // Must follow the recording above: zeroing first would store 0, and the mood would never
      // light up again.
      if (m != 0) light->intensity = 0;
    }
  }
  // The cold morning stays active with its lights at nothing; the normal mood is lit.
  for (auto* group : {&warmDay, &nightWithout, &rainyDay, &nightWith})
    if (engine::GameObject* go = group->Get()) go->SetActive(false);
  StartRoutine(cycle());
}

engine::Routine LightCarousel::cycle() {
  for (;;) {
    // With the default times a mood holds for 8 s and changes over 3 s, so a full round takes 66
    // s.
    co_await engine::WaitForSeconds(stableTime);
    const int now = static_cast<int>(currentWeather);
    // 1 leads to 2, and 6 wraps round: 6 % 6 + 1 = 1.
    const int next = now % 6 + 1;
    StartRoutine(turnOff(now));
    StartRoutine(turnOn(next));
    co_await engine::WaitForSeconds(transTime);
    // Set only after the change, so during a cross-fade currentWeather still names the outgoing
    // mood.
    currentWeather = static_cast<float>(next);
  }
}

engine::Routine LightCarousel::turnOn(int mood) {
  std::vector<Mood> moods = Moods();
  const Mood& m = moods[static_cast<std::size_t>(mood - 1)];
  // The group may have been switched off by Start or by turnOff, so it is activated before its
  // lights fade up.
  if (engine::GameObject* go = m.group->Get()) go->SetActive(true);
  for (const Light& l : m.lights)
    if (engine::Light2D* light = l.light->Get()) TweenIntensity(light, *l.value, transTime);
  // The cup empties as mood 4 comes in, stays empty through 5 and 6, and fills again at 1.
  if (mood == 1) FadeCup(true);
  if (mood == 4) FadeCup(false);
  co_return;
}

engine::Routine LightCarousel::turnOff(int mood) {
  // The list lives in the coroutine's frame, so m stays valid across the wait below.
  std::vector<Mood> moods = Moods();
  const Mood& m = moods[static_cast<std::size_t>(mood - 1)];
  for (const Light& l : m.lights)
    if (engine::Light2D* light = l.light->Get()) TweenIntensity(light, 0, transTime);
  // The group stays active until its lights have faded; switching it off sooner would cut them to
  // dark at once.
  co_await engine::WaitForSeconds(transTime);
  if (engine::GameObject* go = m.group->Get()) go->SetActive(false);
}

// The full and empty sprites fade in opposite directions over the same time, while the steam
// switches at once.
void LightCarousel::FadeCup(bool full) {
  for (const auto& ref : fennow)
    if (engine::SpriteRenderer* s = ref.Get()) engine::Tweens::Fade(s, full ? 1.0f : 0.0f, fennowFadeTime);
  if (engine::SpriteRenderer* e = emptyCup.Get()) engine::Tweens::Fade(e, full ? 0.0f : 1.0f, fennowFadeTime);
  if (engine::GameObject* steam = teaSteam.Get()) steam->SetActive(full);
}

}  // namespace fennow::Background
