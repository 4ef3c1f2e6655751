#pragma once
// Animator: plays an animator controller (assets/anim/*.json) on its object. Each frame, after
// every LateUpdate, it advances its state machine by the frame's game time, shows the current
// frame's sprite on the SpriteRenderer of its object (or, on a canvas, its Image), and calls clip
// events as methods of the object's components (any registered method of that name, or a
// handler set here).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_playback.h"
#include "engine/core/event.h"
#include "engine/object/component.h"

namespace engine {

class Animator : public Component {
 public:
  Animator();
  ~Animator() override;

  // Scene fields.
  std::string controller;  // "anim/fennow.json", relative to the asset root
  float speed = 1;         // global playback speed

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Uses this controller instead of the `controller` file (until `controller` names another).
  void SetController(std::shared_ptr<const AnimatorController> c);
  bool HasController() const { return playback_.controller() != nullptr; }

  void SetTrigger(const std::string& name) { playback_.SetTrigger(name); }
  void ResetTrigger(const std::string& name) { playback_.ResetTrigger(name); }
  void SetBool(std::string_view name, bool v) { playback_.SetBool(name, v); }
  void SetInteger(std::string_view name, int v) { playback_.SetInteger(name, v); }
  void SetFloat(std::string_view name, float v) { playback_.SetFloat(name, v); }
  bool GetBool(std::string_view name) const { return playback_.GetBool(name); }
  int GetInteger(std::string_view name) const { return playback_.GetInteger(name); }
  float GetFloat(std::string_view name) const { return playback_.GetFloat(name); }
  bool HasParameter(std::string_view name) const { return playback_.HasParameter(name); }

  void Play(const std::string& stateName);
  const std::string& CurrentStateName() const { return playback_.CurrentStateName(); }
  bool IsInState(std::string_view name) const { return playback_.IsInState(name); }
  float NormalizedTime() const { return playback_.NormalizedTime(); }
  float CurrentStateSpeed() const { return playback_.CurrentStateSpeed(); }
  const std::string& CurrentSprite() const { return playback_.CurrentSprite(); }
  int CurrentFrame() const { return playback_.CurrentFrame(); }

  // A handler for a clip event name, called instead of looking for a method on the object.
  void SetEventHandler(const std::string& method, std::function<void()> handler);
  // Raised with every sprite change (the path as written in the controller, relative to sprites/).
  Event<const std::string&> onSpriteChanged;

  // Advances by dt now (the frame does this on its own; tests and tools may call it).
  void Step(float dt);

  AnimatorPlayback& playback() { return playback_; }

 private:
  void CallEvent(const AnimClipEvent& e);
  void LoadIfNeeded();
  void ShowSprite();

  AnimatorPlayback playback_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  std::uint64_t hook_ = 0;
  std::string shownSprite_;
  std::string loadedPath_;
  std::map<std::string, bool, std::less<>> warned_;
};

}  // namespace engine
