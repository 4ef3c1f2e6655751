#pragma once
// The marketplace and its post office: the gate to the plaza, Wren after the stall, and the
// postmaster before and after the stamps.

#include <string>

#include "src/story/events/flag_listening_event.h"
#include "src/story/events/simple_event_base.h"

namespace fennow::Events::Marketplace {

// The plaza gate: open (its exit on, the "closed" description gone) once the flag is set when
// the scene starts. A change while the scene is loaded is left to the next visit.
class MarketplaceToPlazaEvent : public SimpleEventBase {
 protected:
  void onStart() override;
};

// Wren: after the stall her thanks start by themselves, then her idle lines.
class MarketplaceWrenEvent : public FlagListeningEvent {
 public:
  std::string minigameCompleteFlag;
  std::string postMinigameCompleteFlag;
  std::string postMinigameId;

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;
};

// The postmaster: Adele's list opens the stamps; after them his thanks start by themselves
// (stamps flag 1), and once held (2) he keeps to his idle lines.
class PostOfficeEvents : public FlagListeningEvent {
 public:
  std::string hasMangaListFlag;
  std::string hasMangaListID;
  std::string minigameCompleteFlag;
  std::string postMinigameID;
  std::string finishedMinigameId;

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;
};

}  // namespace fennow::Events::Marketplace
