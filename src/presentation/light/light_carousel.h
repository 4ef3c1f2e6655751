#pragma once
// LightCarousel: cycles a scene through six lighting moods forever (normal, rainy day, night with
// lights, night without lights, cold morning, warm day). Each mood is a group of 2D lights under
// one object; a change cross-fades the outgoing group's lights to nothing and the incoming
// group's to the intensities they were authored with. A tea cup drawn full (with steam) and
// empty goes empty when the night without lights begins and fills again with the normal mood.
// Driven by time alone; the main menu's backdrop.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
class Light2D;
class Routine;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Background {

class LightCarousel : public engine::Component {
 public:
  using LightRef = engine::Ref<engine::Light2D>;

  float stableTime = 8.0f;
  float transTime = 3.0f;
  float fennowFadeTime = 1.5f;
  engine::Ref<engine::GameObject> normal;
  LightRef normalGlobal, normalLight1, normalLight2, normalLight3, normalLight4, normalLight5;
  float normalGlobalValue = 0, normalLight1Value = 0, normalLight2Value = 0, normalLight3Value = 0,
        normalLight4Value = 0, normalLight5Value = 0;
  engine::Ref<engine::GameObject> coldMor;
  LightRef coldMorGlobal, coldMorLight;
  float coldMorGlobalValue = 0, coldMorLightValue = 0;
  engine::Ref<engine::GameObject> warmDay;
  LightRef warmLight1, warmLight2, warmLight3, warmLight4, warmLight5;
  float warmLight1Value = 0, warmLight2Value = 0, warmLight3Value = 0, warmLight4Value = 0, warmLight5Value = 0;
  engine::Ref<engine::GameObject> nightWithout;
  LightRef nightWitout1, nightWitout2, nightWitout3, nightWitout4, nightWitout5, nightWitout6, nightWitout7;
  float nightWitout1Value = 0, nightWitout2Value = 0, nightWitout3Value = 0, nightWitout4Value = 0,
        nightWitout5Value = 0, nightWitout6Value = 0, nightWitout7Value = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> fennow;  // the full cup
  engine::Ref<engine::SpriteRenderer> emptyCup;
  engine::Ref<engine::GameObject> teaSteam;
  engine::Ref<engine::GameObject> rainyDay;
  LightRef rainy1, rainy2, rainy3, rainy4, rainy5;
  float rainy1Value = 0, rainy2Value = 0, rainy3Value = 0, rainy4Value = 0, rainy5Value = 0;
  engine::Ref<engine::GameObject> nightWith;
  LightRef nightWith1, nightWith2, nightWith3, nightWith4;
  float nightWith1Value = 0, nightWith2Value = 0, nightWith3Value = 0, nightWith4Value = 0;
  float currentWeather = 1;  // 1 normal, 2 rainy, 3 night with lights, 4 night without, 5 cold, 6 warm

  void Start() override;

 private:
  struct Light {
    LightRef* light;
    float* value;
  };
  struct Mood {
    engine::Ref<engine::GameObject>* group;
    std::vector<Light> lights;
  };
  std::vector<Mood> Moods();  // in mood-number order, 1 to 6
  engine::Routine cycle();
  engine::Routine turnOn(int mood);
  engine::Routine turnOff(int mood);
  void FadeCup(bool full);
};

}  // namespace fennow::Background
