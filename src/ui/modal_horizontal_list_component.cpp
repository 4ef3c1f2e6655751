/*
 * Keeps an index into a list of option strings and steps it from the horizontal axis or the
 * arrows. Changing the index does not touch the label; LateUpdate compares the label with the
 * current option and rewrites it when they differ, so changes made from outside show as well.
 * Arrow visibility is decided in ArrowsWanted alone and applied again after selection changes,
 * input-type changes and in LateUpdate.
 */
#include "src/ui/modal_horizontal_list_component.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/text/text_label.h"
#include "src/core/global_flags.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::UI {

using GameManagement::GlobalFlags;

namespace {
bool PointerInUse() {
  UIInputManager* m = UIInputManager::Instance();
  return m && m->IsUsingMouse;
}
}  // namespace

void ModalHorizontalListComponent::OverwriteOptionList(std::vector<std::string> newOptions) {
  options = std::move(newOptions);
  // The old index could lie past the end of the new list. A caller that wants to keep the choice
  // has to call SetSelectedOption afterwards.
  currentOption = 0;
}

void ModalHorizontalListComponent::SetSelectedOption(const std::string& option) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    // With duplicate strings the first match wins.
    if (options[i] == option) {
      currentOption = static_cast<int>(i);
      return;
    }
  }
  currentOption = 0;
  engine::Log::Warning(
      "[ModalHorizontalListComponent] Given option does not exist in list of valid options. Setting to first option.");
}

std::string ModalHorizontalListComponent::GetSelectedOption() const {
  // Also covers an empty list, where currentOption is 0 but there is no element 0; the label then
  // becomes blank.
  if (currentOption < 0 || currentOption >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(currentOption)];
}

void ModalHorizontalListComponent::MoveOption(int by) {
  const int count = static_cast<int>(options.size());
  if (count == 0) {
    currentOption = 0;
    return;
  }
  currentOption += by;
  // Passing an end jumps to the opposite end, whatever the step size. With 3 options, 2 + 1 = 3
  // becomes 0 and 0 - 1 = -1 becomes 2.
  if (currentOption < 0) currentOption = count - 1;
  else if (currentOption >= count) currentOption = 0;
}

void ModalHorizontalListComponent::ShowArrows(bool visible) {
  // This runs every frame through LateUpdate, so arrows already in the wanted state are left
  // alone.
  for (const auto& a : arrows)
    if (a && a->gameObject()->activeSelf() != visible) a->gameObject()->SetActive(visible);
}

// The arrows show only while the window is open: with the pointer (or on a touch screen, where
// they are the only way to change the option) or on the row the keys have selected.
bool ModalHorizontalListComponent::ArrowsWanted() const {
  if (parent && !parent->IsInFocus) return false;
  return GlobalFlags::IS_MOBILE() || PointerInUse() || IsSelected;
}

void ModalHorizontalListComponent::SetSelected() {
  // The base call comes first because it can change IsSelected, which ArrowsWanted reads.
  ModalComponentBase::SetSelected();
  ShowArrows(ArrowsWanted());
}

void ModalHorizontalListComponent::Unselect() {
  ModalComponentBase::Unselect();
  ShowArrows(ArrowsWanted());
}

void ModalHorizontalListComponent::Start() {
  if (UIInputManager* m = UIInputManager::Instance()) {
    subscribed = true;
    inputTypeListener = m->OnInputTypeChange.Subscribe([this](bool) { ShowArrows(ArrowsWanted()); });
  }
  ShowArrows(ArrowsWanted());
}

void ModalHorizontalListComponent::OnDestroy() {
  // The listener captures this row, so it must not outlive it. The manager is fetched again
  // instead of being stored, since it may already be gone.
  if (subscribed)
    if (UIInputManager* m = UIInputManager::Instance()) m->OnInputTypeChange.Unsubscribe(inputTypeListener);
}

void ModalHorizontalListComponent::Update() {
  // The axis reading is shared by all rows, so only the selected one may act on it.
  if (!IsSelected) return;
  UIInputManager* m = UIInputManager::Instance();
  if (!m) return;
  if (int reading = m->GetHorizontalAxis(); reading != 0) MoveOption(reading);
}

// The row shows its current option in its label, and its arrows follow the window.
void ModalHorizontalListComponent::LateUpdate() {
  ShowArrows(ArrowsWanted());
  if (engine::TextLabel* label = currentOptionText.Get()) {
    std::string shown = GetSelectedOption();
    if (label->text != shown) label->text = shown;
  }
}

}  // namespace fennow::UI
