/*
 * Keeps two tables from names to factories, one for conditions and one for the game's own steps,
 * and turns the words of a script line into a function to poll. A lookup compares word by word,
 * takes the longest name that starts the line and hands the words after it to that factory. Names
 * must be registered before a script that uses them is parsed, since the lookup happens during the
 * parse.
 */
#include "engine/input/script_predicates.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {

std::vector<std::string> SplitWords(const std::string& name) {
  std::vector<std::string> words;
  std::istringstream in(name);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Built on first use, so registering from another file's static initialiser works in whatever
// order those run.
std::map<std::string, ScriptPredicateFactory>& Registry() {
  static std::map<std::string, ScriptPredicateFactory> registry = [] {
    std::map<std::string, ScriptPredicateFactory> r;
    r["scene is"] = [](const std::vector<std::string>& args, std::string* error) -> ScriptPredicate {
      // The name has to arrive as one word, so a scene name with a space needs quotes in the
      // script.
      if (args.size() != 1) {
        *error = "wants: scene is NAME";
        return {};
      }
      // The name is copied because the arguments do not outlive the parse. The engine is looked up
      // on each poll, and without one the condition is simply false.
      return [name = args[0]] {
        Engine* engine = Engine::TryGet();
        return engine && engine->scenes().ActiveSceneName() == name;
      };
    };
    return r;
  }();
  return registry;
}

std::map<std::string, ScriptPredicateFactory>& StepRegistry() {
  static std::map<std::string, ScriptPredicateFactory> registry;
  return registry;
}

// Registering and removing a step both go through here, so "open   book" and "open book" mean the
// same entry.
std::string JoinWords(const std::string& name) {
  std::string key;
  for (const std::string& w : SplitWords(name)) key += (key.empty() ? "" : " ") + w;
  return key;
}

// The longest registered name that starts the words, or null.
const std::pair<const std::string, ScriptPredicateFactory>* Longest(
    const std::map<std::string, ScriptPredicateFactory>& registry, const std::vector<std::string>& words,
    std::size_t* count) {
  const std::pair<const std::string, ScriptPredicateFactory>* best = nullptr;
  std::size_t bestWords = 0;
  for (const auto& entry : registry) {
    std::vector<std::string> nameWords = SplitWords(entry.first);
    // Only a strictly longer name replaces the best one: with "book" and "book is" registered,
    // "book is open" picks "book is" and leaves "open". The length test also keeps std::equal from
    // reading past the end of the words.
    if (nameWords.size() > words.size() || nameWords.size() <= bestWords) continue;
    if (!std::equal(nameWords.begin(), nameWords.end(), words.begin())) continue;
    best = &entry;
    bestWords = nameWords.size();
  }
  *count = bestWords;
  return best;
}

}  // namespace

void ScriptPredicates::RegisterStep(const std::string& name, ScriptPredicateFactory factory) {
  StepRegistry()[JoinWords(name)] = std::move(factory);
}
void ScriptPredicates::UnregisterStep(const std::string& name) { StepRegistry().erase(JoinWords(name)); }

bool ScriptPredicates::StartsStep(const std::vector<std::string>& words) {
  std::size_t n = 0;
  return Longest(StepRegistry(), words, &n) != nullptr;
}

ScriptPredicate ScriptPredicates::BuildStep(const std::vector<std::string>& words, std::string* error) {
  std::size_t n = 0;
  const auto* step = Longest(StepRegistry(), words, &n);
  if (!step) return {};
  std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(n), words.end());
  std::string err;
  ScriptPredicate p = step->second(args, &err);
  // The factory's own message wins; the general one is for a factory that returned nothing and
  // gave no reason.
  if (!p && error) *error = err.empty() ? "bad arguments for '" + step->first + "'" : err;
  return p;
}

void ScriptPredicates::Register(const std::string& name, ScriptPredicateFactory factory) {
  std::vector<std::string> words = SplitWords(name);
  std::string key;
  for (const std::string& w : words) key += (key.empty() ? "" : " ") + w;
  Registry()[key] = std::move(factory);
}

void ScriptPredicates::RegisterEither(const std::string& name, const std::string& yes, const std::string& no,
                                      std::function<int()> state) {
  Register(name, [yes, no, state](const std::vector<std::string>& args, std::string* error) -> ScriptPredicate {
    if (args.size() != 1 || (args[0] != yes && args[0] != no)) {
      *error = "wants " + yes + " or " + no;
      return {};
    }
    // Yes maps to 1 and no to 0, so a state of -1 matches neither, and both conditions stay false
    // until there is something to ask.
    return [state, want = args[0] == yes ? 1 : 0] { return state() == want; };
  });
}

void ScriptPredicates::Unregister(const std::string& name) { Registry().erase(name); }
bool ScriptPredicates::Has(const std::string& name) { return Registry().contains(name); }

std::vector<std::string> ScriptPredicates::Names() {
  std::vector<std::string> names;
  // The map is sorted, so the names come out in order, also in the error text of Build.
  for (const auto& [name, factory] : Registry()) names.push_back(name);
  return names;
}

// Uses the same longest-match rule as the steps, but here a line without a match is an error that
// lists the known names.
ScriptPredicate ScriptPredicates::Build(const std::vector<std::string>& words, std::string* error) {
  std::string err;
  const ScriptPredicateFactory* best = nullptr;
  std::size_t bestWords = 0;
  std::string bestName;
  for (const auto& [name, factory] : Registry()) {
    std::vector<std::string> nameWords = SplitWords(name);
    if (nameWords.size() > words.size() || nameWords.size() <= bestWords) continue;
    if (!std::equal(nameWords.begin(), nameWords.end(), words.begin())) continue;
    best = &factory;
    bestWords = nameWords.size();
    bestName = name;
  }
  if (!best) {
    std::string known;
    for (const std::string& n : Names()) known += (known.empty() ? "" : ", ") + n;
    if (error) *error = "no condition of that name (known: " + known + ")";
    return {};
  }
  // For "scene is Town" two words belong to the name and the factory gets just "Town".
  std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(bestWords), words.end());
  ScriptPredicate p = (*best)(args, &err);
  if (!p && error) *error = err.empty() ? "bad arguments for '" + bestName + "'" : err;
  return p;
}

}  // namespace engine
