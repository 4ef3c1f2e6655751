/*
 * Translates between key names and key codes, and tracks which keys are down. Press, Release and
 * ReleaseAll change the raw set at once and collect edges; Latch publishes them as the frame's
 * held, down and up sets. Key codes are SDL's own values, so events need no translation table.
 */
#include "engine/input/keyboard.h"

#include <SDL_keyboard.h>
#include <SDL_keycode.h>

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

// Our constants must equal SDL's, because event key codes are stored and compared without
// conversion.
static_assert(keys::kReturn == SDLK_RETURN && keys::kEscape == SDLK_ESCAPE && keys::kSpace == SDLK_SPACE);
static_assert(keys::kRight == SDLK_RIGHT && keys::kLeft == SDLK_LEFT && keys::kDown == SDLK_DOWN &&
              keys::kUp == SDLK_UP);
static_assert(keys::kLeftShift == SDLK_LSHIFT && keys::kRightShift == SDLK_RSHIFT && keys::kLeftCtrl == SDLK_LCTRL &&
              keys::kKeypadEnter == SDLK_KP_ENTER);

namespace {

// Several names may share a key. Lookup by code takes the first match, so SDLK_ESCAPE gives "Esc"
// although "Escape" is accepted as well.
struct NamedKey {
  const char* name;
  KeyCode key;
};

// Names first in the table are the ones KeyName gives back.
constexpr std::array kNamedKeys = {
    NamedKey{"Space", SDLK_SPACE},
    NamedKey{"Enter", SDLK_RETURN},
    NamedKey{"Return", SDLK_RETURN},
    NamedKey{"KeypadEnter", SDLK_KP_ENTER},
    NamedKey{"Esc", SDLK_ESCAPE},
    NamedKey{"Escape", SDLK_ESCAPE},
    NamedKey{"Tab", SDLK_TAB},
    NamedKey{"Backspace", SDLK_BACKSPACE},
    NamedKey{"Delete", SDLK_DELETE},
    NamedKey{"Left", SDLK_LEFT},
    NamedKey{"Right", SDLK_RIGHT},
    NamedKey{"Up", SDLK_UP},
    NamedKey{"Down", SDLK_DOWN},
    NamedKey{"LeftArrow", SDLK_LEFT},
    NamedKey{"RightArrow", SDLK_RIGHT},
    NamedKey{"UpArrow", SDLK_UP},
    NamedKey{"DownArrow", SDLK_DOWN},
    NamedKey{"LeftShift", SDLK_LSHIFT},
    NamedKey{"Shift", SDLK_LSHIFT},
    NamedKey{"RightShift", SDLK_RSHIFT},
    NamedKey{"LeftCtrl", SDLK_LCTRL},
    NamedKey{"Ctrl", SDLK_LCTRL},
    NamedKey{"RightCtrl", SDLK_RCTRL},
    NamedKey{"LeftAlt", SDLK_LALT},
    NamedKey{"Alt", SDLK_LALT},
    NamedKey{"RightAlt", SDLK_RALT},
    NamedKey{"Home", SDLK_HOME},
    NamedKey{"End", SDLK_END},
    NamedKey{"PageUp", SDLK_PAGEUP},
    NamedKey{"PageDown", SDLK_PAGEDOWN},
    NamedKey{"F1", SDLK_F1},
    NamedKey{"F2", SDLK_F2},
    NamedKey{"F3", SDLK_F3},
    NamedKey{"F4", SDLK_F4},
    NamedKey{"F5", SDLK_F5},
    NamedKey{"F6", SDLK_F6},
    NamedKey{"F7", SDLK_F7},
    NamedKey{"F8", SDLK_F8},
    NamedKey{"F9", SDLK_F9},
    NamedKey{"F10", SDLK_F10},
    NamedKey{"F11", SDLK_F11},
    NamedKey{"F12", SDLK_F12},
};

// The casts matter: tolower is undefined for negative char values, which bytes above 127 can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

// Tries the table first, then a single printable character, then "Key" plus digits. Letters become
// lower case as in SDL's codes, so "A" gives 97.
KeyCode KeyFromName(std::string_view name) {
  if (name.empty()) return keys::kUnknown;
  for (const NamedKey& k : kNamedKeys)
    if (EqualsIgnoreCase(name, k.name)) return k.key;
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (std::isalnum(c) || std::ispunct(c)) return static_cast<KeyCode>(std::tolower(c));
  }
  // "Key1073741892": a key without a name, by its code (what KeyName gives for it).
  if (name.size() > 3 && EqualsIgnoreCase(name.substr(0, 3), "key")) {
    KeyCode code = 0;
    for (char c : name.substr(3)) {
      // Tested before multiplying: at most 200000000 * 10 + 9 = 2000000009, which still fits a
      // signed 32-bit integer.
      if (c < '0' || c > '9' || code > 200000000) return keys::kUnknown;
      code = code * 10 + (c - '0');
    }
    return code;
  }
  return keys::kUnknown;
}

std::string KeyName(KeyCode key) {
  for (const NamedKey& k : kNamedKeys)
    if (k.key == key) return k.name;
  // Printable ASCII without the space, which the table has already handled: 97 gives "A", and
  // KeyFromName turns that back into 97.
  if (key > 32 && key < 127) return std::string(1, static_cast<char>(std::toupper(key)));
  return "Key" + std::to_string(key);
}

// Adds a down edge only if the key was up, so repeated presses count once.
void Keyboard::Press(KeyCode key) {
  if (raw_.insert(key).second) pendingDown_.insert(key);
}

// Releasing a key that isn't down adds no up edge, such as a late key-up after ReleaseAll.
void Keyboard::Release(KeyCode key) {
  if (raw_.erase(key)) pendingUp_.insert(key);
}

void Keyboard::ReleaseAll() {
  for (KeyCode k : raw_) pendingUp_.insert(k);
  raw_.clear();
}

// raw_ is copied because keys stay held across frames, while edges are moved out to last one
// frame. A key tapped between latches shows in down_ and up_ but not in held_.
void Keyboard::Latch() {
  held_ = raw_;
  down_ = std::move(pendingDown_);
  up_ = std::move(pendingUp_);
  // A moved-from set has unspecified contents, so it is emptied explicitly.
  pendingDown_.clear();
  pendingUp_.clear();
}

}  // namespace engine
