#pragma once
// What `--state-out` writes: each subsystem adds a named section when it has something to say.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class StateReport {
 public:
  using Writer = std::function<void(nlohmann::json& section)>;
  // Adds (or replaces) the writer of a top-level member.
  static void Set(const std::string& key, Writer writer);
  static void Remove(const std::string& key);
  static void Clear();
  // The whole report as pretty JSON text.
  static std::string Build();
};

}  // namespace engine
