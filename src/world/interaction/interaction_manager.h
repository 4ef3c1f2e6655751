#pragma once
// The scene's registry of interactables the hero stands by. The nearest one has the focus (on a
// tie the one registered first); its icon shows focused, the others available.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::Interaction {

class Interactable;

class InteractionManager : public engine::Component {
 public:
  void AddInteractable(Interactable* interactable);
  void RemoveInteractable(Interactable* interactable);
  void StartedInteraction();
  void FinishedInteraction();

  bool IsInInteraction() const { return isInInteraction; }
  // Registered interactables, in order of registration (destroyed ones left out).
  std::vector<Interactable*> Interactables() const;
  // The focused one, or null.
  Interactable* Focused() const;

 private:
  void refreshAllIcons();
  Interactable* closest() const;

  std::vector<engine::Ref<Interactable>> interactables;
  bool isInInteraction = false;
};

}  // namespace fennow::Interaction
