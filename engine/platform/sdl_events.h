#pragma once
// Raw SDL events for the modules that read devices (input). The window platform polls SDL once
// per frame, in FrameStage::PollInput, and passes every event to each listener in the order they
// were added; SDL_QUIT also asks the engine to quit. Headless runs poll nothing.

#include <cstdint>
#include <functional>

union SDL_Event;

namespace engine {

using SdlEventListenerId = std::uint64_t;

SdlEventListenerId AddSdlEventListener(std::function<void(const SDL_Event&)> listener);
void RemoveSdlEventListener(SdlEventListenerId id);
// Hands one event to every listener (the platform calls it; tests may too).
void DispatchSdlEvent(const SDL_Event& event);

}  // namespace engine
