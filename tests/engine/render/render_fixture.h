#pragma once
// A fresh engine with an offscreen software renderer: build a small scene, Render() it, compare.

#include <SDL.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_cache.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/render/golden.h"

namespace enginetest {

class RenderTest : public EngineTest {
 protected:
  RenderTest() { engine::Graphics::SetScreenSize(320, 180); }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Graphics::ReleaseOffscreen();
    engine::SpriteCache::Clear();
  }
  // A main camera at the origin showing `halfHeight` world units above and below.
  engine::Camera* MakeCamera(float halfHeight = 90, engine::Color background = {0.2f, 0.3f, 0.4f, 1}) {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = halfHeight;
    cam->backgroundColor = background;
    return cam;
  }
  SDL_Surface* Render(int w = 320, int h = 180) { return engine::Graphics::RenderOffscreen(w, h); }
};

}  // namespace enginetest
