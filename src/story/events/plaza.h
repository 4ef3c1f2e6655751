#pragma once
// The plaza: Bertol waiting for news of Lyndon, Pankrati and his sleepy carpets (and his
// sneeze that wakes them), and Tar before he goes kiting.

#include <string>
#include <vector>

#include "engine/object/handle.h"
#include "src/story/events/flag_listening_event.h"
#include "src/story/events/simple_event_base.h"

namespace fennow::Background {
class CarpetShake;
}

namespace fennow::Events::Plaza {

// Bertol: once he has told his story he waits for Lyndon's answer (his id switches and his
// waiting lines may cycle).
class BertolPlazaEvent : public SimpleEventBase {
 public:
  std::string targetId;

 protected:
  void onStart() override;
  void onThisFlagChanged() override;

 private:
  void switchDialogue();
};

// Pankrati, checked in this order on the first frame, the first that holds wins: the carpet
// game won (or its flag missing) calms him ("Blend" 1); the dream tea in hand gives him his
// dream-tea line and sets the carpets shaking; the carpets awake gives him his panic lines and
// the shaking; otherwise he waits for the sneeze that wakes them.
class PankratiEvent : public FlagListeningEvent {
 public:
  engine::Ref<Background::CarpetShake> carpetShake;
  std::string carpetAwakenFlag = "carpetsAwake";
  std::vector<std::string> carpetAwakeCycleIds;
  std::string hasDreamTeaFlag = "dream_tea";
  std::string hasDreamTeaId;
  std::string minigameCompleteFlag = "carpetGameComplete";

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;

 private:
  void wakeCarpets();
  bool listening = false;
};

// Tar: says goodbye once he is off to the meadow, and is gone on the next visit.
class TarPlazaEvent : public SimpleEventBase {
 public:
  std::string targetId;

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

}  // namespace fennow::Events::Plaza
