#pragma once
// ModalHorizontalListComponent: a row that picks one of a list of options with the horizontal
// axis or its two arrows; the arrows show while its window is open and the pointer drives the
// menus (always on a touch screen) or the row is selected.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/handle.h"
#include "src/ui/modal_component_base.h"

namespace engine {
class TextLabel;
}

namespace fennow::UI {

class ModalHorizontalListComponent : public ModalComponentBase {
 public:
  std::vector<engine::Ref<engine::TextLabel>> arrows;
  engine::Ref<engine::TextLabel> currentOptionText;
  std::vector<std::string> options;
  int currentOption = 0;

  void OverwriteOptionList(std::vector<std::string> newOptions);
  void SetSelectedOption(const std::string& option);
  std::string GetSelectedOption() const;
  void SetNextOption() { MoveOption(1); }
  void SetPreviousOption() { MoveOption(-1); }
  void MoveOption(int by);

  void SetSelected() override;
  void Unselect() override;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ShowArrows(bool visible);
  bool ArrowsWanted() const;
  engine::ListenerId inputTypeListener = 0;
  bool subscribed = false;
};

}  // namespace fennow::UI
