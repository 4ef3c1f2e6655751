#pragma once
// Notice: a small line at the top of the screen that tells the player something went wrong
// outside the story (a save that could not be written). It fades in, stays a few seconds and
// fades out by itself; it never takes a touch. Its texts are the lines of the notices text file.

#include <string>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class CanvasGroup;
class TextLabel;
}  // namespace engine

namespace fennow::GameManagement {

class Notice : public engine::Component {
 public:
  static constexpr const char* kTextFile = "Notices";
  static constexpr const char* kPrefab = "Notice";

  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::TextLabel> text;
  float fadeDuration = 0.3f;
  float showSeconds = 4.0f;

  void Awake() override;
  void OnDestroy() override;

  // Shows the message now (a message already showing is replaced).
  void Show(const std::string& message);
  const std::string& Message() const { return shownMessage; }
  bool Visible() const;

  // The first sentence of the line `id` in the notices text file, with "{path}" replaced by
  // path; the id itself when the file lacks it.
  static std::string Line(const std::string& id, const std::string& path = {});
  // Logs the line and shows it on the game's notice: the one under the game manager (made from
  // the prefab on first use, so it lasts across scenes), else one in the scene.
  static void ShowLine(const std::string& id, const std::string& path = {});
  static Notice* Instance() { return instance; }

 private:
  engine::Routine showRoutine();
  engine::Routine fadeTo(float alpha);

  std::string shownMessage;
  engine::RoutineHandle showing;
  static inline Notice* instance = nullptr;
};

}  // namespace fennow::GameManagement
