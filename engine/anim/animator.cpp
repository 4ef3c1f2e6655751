/*
 * Drives a playback from a frame hook and carries its results to the object. Enabling adds the
 * hook, and disabling or destroying removes it. Step loads the controller if its name changed,
 * advances the playback, which passes clip events to CallEvent, and then updates the sprite. Play
 * and SetController update it without waiting for a step. The last path, the last sprite and the
 * events already warned about are remembered, so none of them is handled again on every frame.
 */
#include "engine/anim/animator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/scene/registry.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Awake() { LoadIfNeeded(); }

void Animator::LoadIfNeeded() {
  // The file is (re)loaded when the field names another one than last time.
  if (controller == loadedPath_) return;
  // Stored before the load, so a file that fails is tried once and not on every step. An emptied
  // name leaves the present controller playing.
  loadedPath_ = controller;
  if (controller.empty()) return;
  auto c = LoadAnimatorController(controller);
  if (!c) {
    Log::Error("[Animator] '" + (gameObject() ? gameObject()->Path() : std::string("?")) +
               "' has no usable controller ('" + controller + "')");
    return;
  }
  SetController(std::move(c));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  playback_.SetOwnerName(gameObject() ? gameObject()->Path() : std::string());
  playback_.SetController(std::move(c));
  ShowSprite();
}

void Animator::OnEnable() {
  // A hook_ of 0 means none is installed; the test keeps a second OnEnable from stepping the
  // animation twice a frame.
  if (hook_ || !Engine::TryGet()) return;
  hook_ = Engine::Get().AddHook(FrameStage::LateUpdate, [this] { Step(Time::DeltaTime()); });
}

void Animator::OnDisable() {
  if (hook_ && Engine::TryGet()) Engine::Get().RemoveHook(hook_);
  hook_ = 0;
}

void Animator::OnDestroy() { OnDisable(); }

void Animator::Play(const std::string& stateName) {
  if (playback_.Play(stateName)) ShowSprite();
}

void Animator::SetEventHandler(const std::string& method, std::function<void()> handler) {
  if (handler) handlers_[method] = std::move(handler);
  else handlers_.erase(method);
}

void Animator::Step(float dt) {
  if (IsDestroyed()) return;
  LoadIfNeeded();
  if (!playback_.controller()) return;
  // Copied on every step, so a change to the public field takes effect at the next one.
  playback_.speed = speed;
  playback_.Update(dt, [this](const AnimClipEvent& e) { CallEvent(e); });
  ShowSprite();
}

void Animator::ShowSprite() {
  const std::string& sprite = playback_.CurrentSprite();
  if (sprite == shownSprite_) return;
  shownSprite_ = sprite;
  if (!sprite.empty() && gameObject()) {
    // Both forms of path are accepted: "fennow/a.svg" and "sprites/fennow/a.svg" load the same
    // file.
    const std::string path = sprite.rfind("sprites/", 0) == 0 ? sprite : "sprites/" + sprite;
    if (auto* renderer = gameObject()->GetComponent<SpriteRenderer>()) renderer->SetSpritePath(path);
    else if (auto* image = gameObject()->GetComponent<Image>()) image->sprite = SpriteCache::Load(path);
  }
  onSpriteChanged.Raise(shownSprite_);
}

void Animator::CallEvent(const AnimClipEvent& e) {
  if (IsDestroyed()) return;
  if (auto it = handlers_.find(e.method); it != handlers_.end()) {
    auto fn = it->second;  // the handler may replace itself
    fn();
    return;
  }
  GameObject* go = gameObject();
  if (!go) return;
  EventArg arg;
  switch (e.argKind) {
    case AnimClipEvent::ArgKind::None: break;
    case AnimClipEvent::ArgKind::Bool: arg = e.boolArg; break;
    case AnimClipEvent::ArgKind::Int: arg = e.intArg; break;
    case AnimClipEvent::ArgKind::Float: arg = e.floatArg; break;
    case AnimClipEvent::ArgKind::String: arg = e.stringArg; break;
  }
  bool called = false;
  // Copy: a method may add or remove components.
  std::vector<Component*> components;
  for (const auto& c : go->components()) components.push_back(c.get());
  // Tested before each call, so the loop ends if a method destroyed the object.
  const Ref<GameObject> self(go);
  for (Component* c : components) {
    if (!self || c->IsDestroyed()) break;
    const TypeInfo* type = Registry().Find(*c);
    const MethodInfo* m = type ? type->FindMethod(e.method) : nullptr;
    if (!m) continue;
    m->call(*c, arg);
    called = true;
  }
  // The lookup adds a false entry for a new name, so each missing method is reported once per
  // Animator.
  if (!called && !warned_[e.method]) {
    warned_[e.method] = true;
    Log::Warning("[Animator] clip event '" + e.method + "' found no method of that name on '" + go->Path() + "'");
  }
}

}  // namespace engine
