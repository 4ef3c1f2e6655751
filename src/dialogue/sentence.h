#pragma once
// One step of a conversation.

#include <string>

namespace fennow::Dialogue {

class Sentence {
 public:
  std::string type;
  std::string content;
  // "name=value" pairs joined by commas, no blanks.
  std::string parameters;

  Sentence() = default;
  explicit Sentence(std::string defaultText) : content(std::move(defaultText)) {}
  Sentence(std::string type_, std::string content_, std::string parameters_)
      : type(std::move(type_)), content(std::move(content_)), parameters(std::move(parameters_)) {}

  // The value of the last pair with this exact name; a warning and "" when there is none.
  std::string GetParameterValue(const std::string& parameter) const;

  bool operator==(const Sentence&) const = default;
};

}  // namespace fennow::Dialogue
