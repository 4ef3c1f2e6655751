// The light and weather carousel of the main menu: six moods in turn, each change cross-fading
// one group of lights out and the next in, the cup emptying with the night without lights and
// filling with the normal mood again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/game.h"
#include "src/presentation/light/light_carousel.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::Background::LightCarousel;

class LightCarouselTest : public GameTest {
 protected:
  LightCarouselTest() { fennow::RegisterGameTypes(); }
  // A mood group with one light of the given authored intensity.
  engine::Light2D* Mood(const char* name, float intensity, engine::Ref<engine::GameObject>* group,
                        LightCarousel::LightRef* light) {
    auto* go = engine::GameObject::Create(name);
    auto* l = engine::GameObject::Create(std::string(name) + "Light", go->transform())->AddComponent<engine::Light2D>();
    l->intensity = intensity;
    *group = go;
    *light = l;
    return l;
  }
};

TEST_F(LightCarouselTest, SixMoodsInTurnAndTheCupEmptiesAtNight) {
  auto* host = engine::GameObject::Create("Carousel");
  host->SetActive(false);
  auto* c = host->AddComponent<LightCarousel>();
  c->stableTime = 1;
  c->transTime = 0.5f;
  c->fennowFadeTime = 0.25f;
  std::vector<engine::Light2D*> lights = {Mood("Normal", 1.0f, &c->normal, &c->normalGlobal),
                                          Mood("Rainy", 0.8f, &c->rainyDay, &c->rainy1),
                                          Mood("NightWith", 0.6f, &c->nightWith, &c->nightWith1),
                                          Mood("NightWithout", 0.4f, &c->nightWithout, &c->nightWitout1),
                                          Mood("Cold", 0.9f, &c->coldMor, &c->coldMorGlobal),
                                          Mood("Warm", 1.1f, &c->warmDay, &c->warmLight1)};
  auto* full = engine::GameObject::Create("Full")->AddComponent<engine::SpriteRenderer>();
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::SpriteRenderer>();
  empty->color.a = 0;
  auto* steam = engine::GameObject::Create("Steam");
  c->fennow = {full};
  c->emptyCup = empty;
  c->teaSteam = steam;
  host->SetActive(true);
  Frame();

  // At the start only the normal mood is lit; the groups that are off are switched off too, but
  // the cold morning stays active with its light at nothing.
  EXPECT_FLOAT_EQ(lights[0]->intensity, 1.0f);
  for (int i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(lights[static_cast<std::size_t>(i)]->intensity, 0.0f) << i;
  EXPECT_FALSE(c->rainyDay->activeSelf());
  EXPECT_TRUE(c->coldMor->activeSelf());
  EXPECT_FLOAT_EQ(c->rainy1Value, 0.8f);

  // Each change: after 1 s, half a second of cross-fade; then the next mood holds.
  const float authored[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.9f, 1.1f};
  for (int change = 1; change <= 6; ++change) {
    Frame(60 + 30 + 6);  // hold, cross-fade, a little more
    const std::size_t lit = static_cast<std::size_t>(change % 6), dark = static_cast<std::size_t>(change - 1);
    SCOPED_TRACE("change " + std::to_string(change));
    EXPECT_NEAR(lights[lit]->intensity, authored[lit], 1e-3);
    EXPECT_NEAR(lights[dark]->intensity, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(c->currentWeather, static_cast<float>(lit + 1));
    const bool night = change == 3 || change == 4 || change == 5;  // from the night without lights on
    EXPECT_NEAR(full->color.a, night ? 0.0f : 1.0f, 1e-3);
    EXPECT_NEAR(empty->color.a, night ? 1.0f : 0.0f, 1e-3);
    EXPECT_EQ(steam->activeSelf(), !night);
  }
  EXPECT_TRUE(c->normal->activeSelf());
  EXPECT_FALSE(c->warmDay->activeSelf());  // switched off once its fade ended
}

}  // namespace
}  // namespace gametest
