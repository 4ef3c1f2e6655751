/*
 * Tracks game pads in two layers: a raw list changed as soon as input arrives, and a frame copy
 * that readers query. Device events or direct calls to Connect, SetButton and SetAxis change the
 * raw entries and notify the observer at that moment. Latch then copies the raw list into the
 * frame, clears the collected button edges, and raises the disconnected and connected events.
 * OpenDevices must succeed before SDL device events have an effect, while pads without a device
 * handle work without it.
 */
#include "engine/input/gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Indexed by the enum value, so the order here must match GamepadButton; GamepadButtonFromName
// returns the position in this table.
constexpr std::array<const char*, kGamepadButtonCount> kButtonNames = {"a",
                                                                       "b",
                                                                       "x",
                                                                       "y",
                                                                       "back",
                                                                       "guide",
                                                                       "start",
                                                                       "leftstick",
                                                                       "rightstick",
                                                                       "leftshoulder",
                                                                       "rightshoulder",
                                                                       "dpup",
                                                                       "dpdown",
                                                                       "dpleft",
                                                                       "dpright"};
constexpr std::array<const char*, kGamepadAxisCount> kAxisNames = {"leftx",  "lefty",       "rightx",
                                                                   "righty", "lefttrigger", "righttrigger"};

// InputSystem casts SDL's button and axis numbers straight to our enums. These checks pin the
// first and last entry of both ranges; the entries between them rely on keeping SDL's order.
static_assert(SDL_CONTROLLER_BUTTON_A == 0 && SDL_CONTROLLER_BUTTON_DPAD_RIGHT == kGamepadButtonCount - 1);
static_assert(SDL_CONTROLLER_AXIS_LEFTX == 0 && SDL_CONTROLLER_AXIS_TRIGGERRIGHT == kGamepadAxisCount - 1);

}  // namespace

// The match is exact and case-sensitive: "b" gives 1, "B" gives -1. Test for -1 before casting the
// result to GamepadButton.
int GamepadButtonFromName(std::string_view name) {
  for (int i = 0; i < kGamepadButtonCount; ++i)
    if (name == kButtonNames[static_cast<std::size_t>(i)]) return i;
  return -1;
}
int GamepadAxisFromName(std::string_view name) {
  for (int i = 0; i < kGamepadAxisCount; ++i)
    if (name == kAxisNames[static_cast<std::size_t>(i)]) return i;
  return -1;
}
// No range check here or in GamepadAxisName: the argument must be a real enumerator, not a cast
// -1.
const char* GamepadButtonName(GamepadButton b) { return kButtonNames[static_cast<std::size_t>(b)]; }
const char* GamepadAxisName(GamepadAxis a) { return kAxisNames[static_cast<std::size_t>(a)]; }

Gamepads::~Gamepads() { CloseDevices(); }

// Returns false only when the subsystem cannot start. An unreadable mapping file is logged and the
// pads still open, and a repeated call returns true without doing anything.
bool Gamepads::OpenDevices(const std::string& mappingFile, std::string* error) {
  if (devicesOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // Must be set before the loop below, because OnDeviceAdded ignores pads while this is false.
  devicesOpen_ = true;
  if (!mappingFile.empty()) {
    int added = SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
    if (added < 0) Log::Warning("[Input] cannot read the controller mappings " + mappingFile + ": " + SDL_GetError());
  }
  // Pads already plugged in also arrive as "device added" events; opening twice is harmless
  // (the second open finds the same instance id and is dropped).
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OnDeviceAdded(i);
  return true;
}

// Closes the handles but keeps the entries in raw_, so no disconnect is raised. If SDL's
// controller subsystem is already down, the handles are dropped without calling into it.
void Gamepads::CloseDevices() {
  // After the platform has shut down, its pads are gone already.
  const bool live = devicesOpen_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
  for (Raw& r : raw_)
    if (r.device) {
      if (live) SDL_GameControllerClose(static_cast<SDL_GameController*>(r.device));
      // Cleared so that a later Disconnect does not close the same handle again.
      r.device = nullptr;
    }
  if (live) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  devicesOpen_ = false;
}

// Takes SDL's device index, which is a position in the current device list; the lasting instance
// id is known once the pad has been opened.
void Gamepads::OnDeviceAdded(int deviceIndex) {
  if (!devicesOpen_ || !SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Warning(std::string("[Input] cannot open a game pad: ") + SDL_GetError());
    return;
  }
  int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (FindRaw(id)) {
    SDL_GameControllerClose(pad);  // already open: the platform keeps a count per open
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  // Ownership of the handle passes to the raw entry; Disconnect or CloseDevices closes it.
  Connect(id, name ? name : "Game pad", pad);
  Log::Info("[Input] game pad connected: " + std::string(name ? name : "?"));
}

void Gamepads::OnDeviceRemoved(int instanceId) {
  // The name has to be read before Disconnect erases the entry.
  if (Raw* r = FindRaw(instanceId)) Log::Info("[Input] game pad disconnected: " + r->name);
  Disconnect(instanceId);
}

// The pointer goes stale as soon as a connect or disconnect changes raw_, so use it at once and
// don't keep it.
Gamepads::Raw* Gamepads::FindRaw(int instanceId) {
  for (Raw& r : raw_)
    if (r.instanceId == instanceId) return &r;
  return nullptr;
}

void Gamepads::Connect(int instanceId, std::string name, void* device) {
  // A known id is ignored. OnDeviceAdded makes the same test earlier because it has an extra
  // handle to close.
  if (FindRaw(instanceId)) return;
  Raw r;
  r.instanceId = instanceId;
  r.name = std::move(name);
  r.device = device;
  raw_.push_back(std::move(r));
  if (observer_) observer_(RawInput::Named(RawInput::Kind::PadConnect, raw_.back().name, true, 0, instanceId));
}

std::vector<std::pair<int, std::string>> Gamepads::Plugged() const {
  std::vector<std::pair<int, std::string>> out;
  for (const Raw& r : raw_) out.emplace_back(r.instanceId, r.name);
  return out;
}

void Gamepads::Disconnect(int instanceId) {
  auto it = std::find_if(raw_.begin(), raw_.end(), [&](const Raw& r) { return r.instanceId == instanceId; });
  if (it == raw_.end()) return;
  if (it->device) SDL_GameControllerClose(static_cast<SDL_GameController*>(it->device));
  raw_.erase(it);
  // Listeners hear of this at the next Latch, once the pad has left the frame copy too.
  pendingDisconnects_.push_back(instanceId);
  if (observer_) observer_(RawInput::Of(RawInput::Kind::PadDisconnect, instanceId));
}

// Edges collect until the next Latch, so a press and release between two latches yields down and
// up both true with held false. Repeating the current state adds no edge.
void Gamepads::SetButton(int instanceId, GamepadButton button, bool held) {
  Raw* r = FindRaw(instanceId);
  int i = static_cast<int>(button);
  if (!r || i < 0 || i >= kGamepadButtonCount) return;
  auto idx = static_cast<std::size_t>(i);
  if (held && !r->held[idx]) r->pendingDown[idx] = true;
  if (!held && r->held[idx]) r->pendingUp[idx] = true;
  r->held[idx] = held;
  if (observer_) observer_(RawInput::Pad(RawInput::Kind::PadButton, instanceId, i, held));
}

void Gamepads::SetAxis(int instanceId, GamepadAxis axis, float value) {
  Raw* r = FindRaw(instanceId);
  int i = static_cast<int>(axis);
  if (!r || i < 0 || i >= kGamepadAxisCount) return;
  // Axes have no edges: the last value before the latch wins. 1.5 is stored as 1.0, while the
  // observer gets 1.5, which is clamped again when replayed.
  r->axes[static_cast<std::size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
  if (observer_) observer_(RawInput::Pad(RawInput::Kind::PadAxis, instanceId, i, false, value));
}

void Gamepads::Latch() {
  // Rebuilt in raw_ order, so frame_[i] below belongs to raw_[i].
  frame_.clear();
  for (Raw& r : raw_) {
    Gamepad g;
    g.instanceId = r.instanceId;
    g.name = r.name;
    g.held = r.held;
    g.down = r.pendingDown;
    g.up = r.pendingUp;
    g.axes = r.axes;
    frame_.push_back(std::move(g));
    r.pendingDown = {};
    r.pendingUp = {};
  }
  // Moved to a local first, so a handler that disconnects another pad queues it for the next latch
  // instead of changing the list being walked.
  std::vector<int> gone = std::move(pendingDisconnects_);
  pendingDisconnects_.clear();
  for (int id : gone) disconnected.Raise(id);
  for (std::size_t i = 0; i < raw_.size(); ++i)
    if (!raw_[i].announced) {
      // Set before raising, so a pad is announced once.
      raw_[i].announced = true;
      connected.Raise(frame_[i]);
    }
}

// The result points into frame_ and is invalid after the next Latch.
const Gamepad* Gamepads::Find(int instanceId) const {
  for (const Gamepad& g : frame_)
    if (g.instanceId == instanceId) return &g;
  return nullptr;
}

bool Gamepads::AnyButtonHeld() const {
  for (const Gamepad& g : frame_)
    for (bool b : g.held)
      if (b) return true;
  return false;
}

// Unlike AnyButtonHeld, this also catches a tap that began and ended between two latches.
bool Gamepads::AnyButtonDown() const {
  for (const Gamepad& g : frame_)
    for (bool b : g.down)
      if (b) return true;
  return false;
}

}  // namespace engine
