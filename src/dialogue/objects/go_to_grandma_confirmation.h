#pragma once
// The question whether to walk on to Grandma's: a pop-up prompt whose buttons call GoToGrandma
// or HidePrompt.

#include <string>

#include "engine/object/handle.h"
#include "src/dialogue/dialogue_object.h"

namespace fennow::UI {
class PopUpPrompt;
}

namespace fennow::Dialogue::Objects {

class GoToGrandmaConfirmation : public DialogueObject {
 public:
  std::string grandmaScene;

  void Awake() override;
  void onInvoke() override;
  void onHide() override;

  void GoToGrandma();
  // "Not yet": lets the conversation go on.
  void HidePrompt();

 private:
  engine::Ref<UI::PopUpPrompt> popUpPrompt;
};

}  // namespace fennow::Dialogue::Objects
