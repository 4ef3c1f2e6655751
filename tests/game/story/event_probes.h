#pragma once
// Stand-ins for the conversation components the story events reach through the registry, and a
// hero-scene fixture that registers them and adds them under their registered names.

#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/registry.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {

// Registered under names with the same endings and fields as the real ones.
struct ProbeDescription : engine::Component {
  std::string id;
};
struct ProbeDialogue : engine::Component {
  std::string DialogueID;
  std::vector<std::string> started;
  void StartDialogueWithID(std::string dialogueId) { started.push_back(dialogueId); }
};
struct ProbeMulti : engine::Component {
  std::string dialogueId;
  std::vector<std::string> started;
  void StartDialogueWithID(std::string id) { started.push_back(id); }
};
struct ProbeCycler : engine::Component {
  bool Enabled = false;
  std::vector<std::string> dialogueIds;
  int cycles = 0;
  void CycleId() { ++cycles; }
};

class EventProbeTest : public HeroTest {
 protected:
  EventProbeTest() {
    static bool registered = false;
    if (!registered) {
      registered = true;
      auto& reg = engine::Registry();
      reg.Type<ProbeDescription>("EventProbe.DescriptionObject").Field("id", &ProbeDescription::id);
      reg.Type<ProbeDialogue>("EventProbe.DialogueObject")
          .Field("DialogueID", &ProbeDialogue::DialogueID)
          .Method("StartDialogueWithID", &ProbeDialogue::StartDialogueWithID);
      reg.Type<ProbeMulti>("EventProbe.MultiTargetDialogue")
          .Field("dialogueId", &ProbeMulti::dialogueId)
          .Method("StartDialogueWithID", &ProbeMulti::StartDialogueWithID);
      reg.Type<ProbeCycler>("EventProbe.DialogueCycler")
          .Field("Enabled", &ProbeCycler::Enabled)
          .Field("dialogueIds", &ProbeCycler::dialogueIds)
          .Method("CycleId", &ProbeCycler::CycleId);
    }
  }
  // A character with a conversation id and a cycler, as the story events find them.
  struct Character {
    engine::GameObject* go;
    ProbeDialogue* dialogue;
    ProbeCycler* cycler;
  };
  Character MakeCharacter(const char* name, const char* id) {
    auto* go = engine::GameObject::Create(name);
    auto* dialogue = Add<ProbeDialogue>(go);
    dialogue->DialogueID = id;
    return {go, dialogue, Add<ProbeCycler>(go)};
  }
  // An animator with the float "Blend" the calmed characters use.
  static engine::Animator* AddBlendAnimator(engine::GameObject* go) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::ParseAnimatorController(
        R"({"parameters": {"Blend": "float"}, "clips": {"idle": {"frames": ["ui/menu_row.svg"]}},
            "states": [{"name": "Idle", "clip": "idle"}], "default": "Idle"})",
        "blend probe", nullptr));
    return animator;
  }

  template <typename T>
  T* Add(engine::GameObject* go) {
    auto* c = go->AddComponent<T>();
    // Give the probe the registered name the lookups read.
    if (const engine::TypeInfo* info = engine::Registry().Find(std::type_index(typeid(T))))
      engine::SetComponentTypeName(*c, &info->name());
    return c;
  }
};

}  // namespace gametest
