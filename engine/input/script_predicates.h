#pragma once
// Named conditions a script can wait for: `wait until scene is WestForest`. The engine registers
// "scene is NAME"; the game adds its own ("flag NAME is VALUE", "text shows TEXT", ...).
//
// A predicate name is one or more words; the longest registered name that starts the condition
// wins and the words after it are the arguments. The factory checks them when the script is
// read (so a bad line is an error before the run starts) and returns the test to poll.

#include <functional>
#include <string>
#include <vector>

namespace engine {

using ScriptPredicate = std::function<bool()>;
// Returns an empty function and sets *error (what the arguments should be) when they are wrong.
using ScriptPredicateFactory =
    std::function<ScriptPredicate(const std::vector<std::string>& args, std::string* error)>;

class ScriptPredicates {
 public:
  // Replaces a predicate of the same name.
  static void Register(const std::string& name, ScriptPredicateFactory factory);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  // Builds the test for a condition's words; empty with *error when nothing matches or the
  // arguments are wrong.
  static ScriptPredicate Build(const std::vector<std::string>& words, std::string* error);
};

}  // namespace engine
