#pragma once
// A controller made of software: named axes and buttons that game code writes (an on-screen
// joystick and buttons, a minigame's arrow pad). The action map reads them like any device.
// Write them from a feed on ActionMap::inputSourceUpdate so the values land in the same frame.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SoftwareController {
 public:
  SoftwareController(std::string name, std::vector<std::string> axes, std::vector<std::string> buttons);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& axisNames() const { return axisNames_; }
  const std::vector<std::string>& buttonNames() const { return buttonNames_; }

  // Unknown element names log a warning (once per name) and change nothing.
  void SetAxis(std::string_view axis, float value);  // clamped to -1..1
  void SetButton(std::string_view button, bool held);
  float GetAxis(std::string_view axis) const;
  bool GetButton(std::string_view button) const;
  void Clear();  // every axis 0, every button up

  int AxisIndex(std::string_view axis) const;
  int ButtonIndex(std::string_view button) const;
  float AxisAt(int index) const { return axes_[static_cast<std::size_t>(index)]; }
  bool ButtonAt(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

 private:
  void WarnUnknown(std::string_view kind, std::string_view element) const;
  std::string name_;
  std::vector<std::string> axisNames_, buttonNames_;
  std::vector<float> axes_;
  std::vector<bool> buttons_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine
