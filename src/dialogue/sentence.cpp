#include "src/dialogue/sentence.h"

#include <string_view>

#include "engine/core/log.h"

namespace fennow::Dialogue {

std::string Sentence::GetParameterValue(const std::string& parameter) const {
  std::string_view rest = parameters;
  bool found = false;
  std::string value;
  while (true) {
    std::size_t comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    std::size_t eq = piece.find('=');
    // A piece without "=" carries no value, even when it is the name itself.
    if (eq != std::string_view::npos && piece.substr(0, eq) == parameter) {
      std::string_view after = piece.substr(eq + 1);
      value = std::string(after.substr(0, after.find('=')));  // past a second "=" is dropped
      found = true;
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (found) return value;
  engine::Log::Warning("[Sentence]Tried to find the parameter " + parameter +
                       " but it doesn't exist. Returning an empty string...");
  return {};
}

}  // namespace fennow::Dialogue
