/*
 * Answers questions about the live UI by searching the world afresh for each one, so no pointer to
 * a prompt or window is kept between scenes. RegisterUiAutomation gives one callback to the state
 * report and two to the script conditions, and the searches behind them go through All, which
 * finds nothing while no engine exists. The conditions share OpenOrClosed, which checks the words
 * once and returns a closure that looks again at each evaluation.
 */
#include "src/ui/automation.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_report.h"
#include "engine/engine.h"
#include "engine/input/script_predicates.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "src/core/mobile_input_helper.h"
#include "src/ui/main_menu_handler.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/pop_up_prompt.h"

namespace fennow::UI {

namespace {

engine::World* CurrentWorld() {
  engine::Engine* e = engine::Engine::TryGet();
  return e ? &e->world() : nullptr;
}

template <typename T>
std::vector<T*> All() {
  engine::World* w = CurrentWorld();
  return w ? w->FindObjectsOfType<T>() : std::vector<T*>{};
}

// True if at least one prompt of this name has the focus, so duplicates count together. A name
// that no object bears is simply not open, which makes "is closed" true for it.
bool PromptOpen(const std::string& name) {
  for (PopUpPrompt* p : All<PopUpPrompt>())
    if (p->gameObject()->name == name && p->IsInFocus()) return true;
  return false;
}

bool WindowOpen(const std::string& name) {
  for (ModalWindowBase* w : All<ModalWindowBase>())
    if (w->gameObject()->name == name && w->IsInFocus) return true;
  return false;
}

// "NAME is open" or "NAME is closed".
engine::ScriptPredicate OpenOrClosed(const std::vector<std::string>& args, std::string* error,
                                     bool (*open)(const std::string&), const char* usage) {
  // The count is tested first, as the later tests index args. For {"Options", "is", "closed"}
  // wantOpen becomes false, and the closure holds while open("Options") is false.
  if (args.size() != 3 || args[1] != "is" || (args[2] != "open" && args[2] != "closed")) {
    *error = usage;
    return {};
  }
  const bool wantOpen = args[2] == "open";
  return [name = args[0], wantOpen, open] { return open(name) == wantOpen; };
}

}  // namespace

void RegisterUiAutomation() {
  engine::StateReport::Set("ui", [](nlohmann::json& j) {
    j = nlohmann::json::object();
    nlohmann::json prompts = nlohmann::json::array(), windows = nlohmann::json::array();
    for (PopUpPrompt* p : All<PopUpPrompt>())
      if (p->IsInFocus()) prompts.push_back(p->gameObject()->name);
    for (ModalWindowBase* w : All<ModalWindowBase>())
      if (w->IsInFocus) windows.push_back(w->gameObject()->name);
    j["openPrompts"] = prompts;
    j["openWindows"] = windows;
    std::vector<MainMenu::MainMenuHandler*> menus = All<MainMenu::MainMenuHandler>();
    // Null means that no menu exists, which differs from false for a menu without the focus.
    j["menuInFocus"] = menus.empty() ? nlohmann::json(nullptr) : nlohmann::json(menus.front()->IsInFocus());
    std::vector<GameManagement::InputManagement::MobileInputHelper*> controls =
        All<GameManagement::InputManagement::MobileInputHelper>();
    engine::CanvasGroup* group = controls.empty() ? nullptr : controls.front()->canvasGroup.Get();
    j["onScreenControlsAlpha"] = group ? nlohmann::json(group->alpha) : nlohmann::json(nullptr);
  });
  engine::ScriptPredicates::Register("prompt", [](const std::vector<std::string>& args, std::string* error) {
    return OpenOrClosed(args, error, PromptOpen, "wants: prompt NAME is open|closed");
  });
  engine::ScriptPredicates::Register("window", [](const std::vector<std::string>& args, std::string* error) {
    return OpenOrClosed(args, error, WindowOpen, "wants: window NAME is open|closed");
  });
}

}  // namespace fennow::UI
