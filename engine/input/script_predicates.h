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
using ScriptPredicateFactory = std::function<ScriptPredicate(const std::vector<std::string>& args, std::string* error)>;

class ScriptPredicates {
 public:
  // Replaces a predicate of the same name.
  static void Register(const std::string& name, ScriptPredicateFactory factory);
  // A condition with two answers, "NAME YES" and "NAME NO" ("book is open" / "book is closed"):
  // holds while `state` says true / false; `state` returns -1 while there is nothing to ask.
  static void RegisterEither(const std::string& name, const std::string& yes, const std::string& no,
                             std::function<int()> state);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
  // Builds the test for a condition's words; empty with *error when nothing matches or the
  // arguments are wrong.
  static ScriptPredicate Build(const std::vector<std::string>& words, std::string* error);

  // Steps of the game's own: a line that starts with the step's name runs like
  // "wait until ..." on its predicate (checked, and so driven, once per frame at its start; an
  // optional trailing "timeout DURATION"). The predicate does the step's work each time it is
  // asked and answers true when the step is done.
  static void RegisterStep(const std::string& name, ScriptPredicateFactory factory);
  static void UnregisterStep(const std::string& name);
  // Empty and no error when no step name starts the words.
  static ScriptPredicate BuildStep(const std::vector<std::string>& words, std::string* error);
  static bool StartsStep(const std::vector<std::string>& words);
};

}  // namespace engine
