#pragma once
// Base of everything the hero can use: characters, inspectable objects, doors, map posts. The
// hero walking into the object's trigger registers it with the scene's interaction manager;
// the nearest registered one has the focus, and Confirm starts it.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace engine {
class Collider2D;
}

namespace fennow::Interaction {

class InteractionIcon;
class InteractionManager;

class Interactable : public engine::Component {
 public:
  engine::SceneEvent OnInteractionStart;
  engine::SceneEvent OnInteractionEnd;
  bool IsInFocus = false;

  void Awake() override;
  void Start() override { onStart(); }
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void UpdateInteractionIcon();
  void HideInterationIcon();
  InteractionIcon* GetInteractionIcon() const { return interactionIcon.Get(); }
  bool IsInTrigger() const { return isInTrigger; }

  // The kind's action (what Confirm on the focused interactable does).
  virtual void onInteraction() = 0;

  // The scene's interaction manager (through the per-scene manager), or null.
  static InteractionManager* SceneInteractionManager();

 protected:
  virtual void onStart() {}
  // An end event that is safe to keep while this object may be destroyed.
  std::function<void()> EndEventCallback();

  engine::Ref<InteractionIcon> interactionIcon;
  bool isInTrigger = false;
};

}  // namespace fennow::Interaction
