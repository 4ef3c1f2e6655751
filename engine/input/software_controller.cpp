/*
 * Keeps the current values in arrays parallel to the name lists, so a name's position is also its
 * value's position. Access by name first turns the name into an index with a linear search; an
 * unknown name ends in WarnUnknown, and the getters then answer 0 or false. The name lists do not
 * change after construction, so an index found once stays good for AxisAt and ButtonAt.
 */
#include "engine/input/software_controller.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

// The value arrays are sized from the members because the parameters are already moved from; this
// relies on the class declaring the names before the values.
SoftwareController::SoftwareController(std::string name, std::vector<std::string> axes,
                                       std::vector<std::string> buttons)
    : name_(std::move(name)),
      axisNames_(std::move(axes)),
      buttonNames_(std::move(buttons)),
      axes_(axisNames_.size(), 0.0f),
      buttons_(buttonNames_.size(), false) {}

// With duplicate names the first match wins.
int SoftwareController::AxisIndex(std::string_view axis) const {
  for (std::size_t i = 0; i < axisNames_.size(); ++i)
    if (axisNames_[i] == axis) return static_cast<int>(i);
  return -1;
}

int SoftwareController::ButtonIndex(std::string_view button) const {
  for (std::size_t i = 0; i < buttonNames_.size(); ++i)
    if (buttonNames_[i] == button) return static_cast<int>(i);
  return -1;
}

void SoftwareController::WarnUnknown(std::string_view kind, std::string_view element) const {
  // The kind is part of the key, so an unknown "fire" can warn once as an axis and once as a
  // button.
  std::string key = std::string(kind) + ":" + std::string(element);
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  Log::Warning("[Input] software controller '" + name_ + "' has no " + std::string(kind) + " named '" +
               std::string(element) + "'");
}

void SoftwareController::SetAxis(std::string_view axis, float value) {
  int i = AxisIndex(axis);
  if (i < 0) return WarnUnknown("axis", axis);
  axes_[static_cast<std::size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
}

void SoftwareController::SetButton(std::string_view button, bool held) {
  int i = ButtonIndex(button);
  if (i < 0) return WarnUnknown("button", button);
  buttons_[static_cast<std::size_t>(i)] = held;
}

float SoftwareController::GetAxis(std::string_view axis) const {
  int i = AxisIndex(axis);
  if (i < 0) {
    WarnUnknown("axis", axis);
    return 0.0f;
  }
  return axes_[static_cast<std::size_t>(i)];
}

bool SoftwareController::GetButton(std::string_view button) const {
  int i = ButtonIndex(button);
  if (i < 0) {
    WarnUnknown("button", button);
    return false;
  }
  return buttons_[static_cast<std::size_t>(i)];
}

void SoftwareController::Clear() {
  std::fill(axes_.begin(), axes_.end(), 0.0f);
  std::fill(buttons_.begin(), buttons_.end(), false);
}

}  // namespace engine
