/*
 * Turns a text type and file name into a path, reads the JSON there and builds a DialogueWrapper
 * from it. TryLoadDialogue checks the arguments, reads the file and hands the text to Parse, whose
 * exception it turns into a logged error and an empty optional. LoadDialogue flattens that further
 * into an empty wrapper. Left-out members only cause a warning, while a member of the wrong type
 * rejects the whole file.
 */
#include "src/dialogue/dialogue_loader.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace fennow::Dialogue {

using engine::Log;

namespace {

// Uses the same byte limit that TryLoadDialogue gives to ReadText, so both follow one constant.
constexpr engine::JsonLimits kLimits{DialogueLoader::kMaxFileBytes, 16};

// Notes a member the file leaves out (the field stays empty); the first few are named.
struct Missing {
  // Not owned; null means the caller wants no notes, and members are then only counted.
  std::string* warnings;
  int count = 0;
  void Note(const engine::JsonValue& v) {
    // Each call counts exactly once, in one branch or the other. With seven members missing, five
    // are named here and Parse adds "and 2 more; ".
    if (warnings && ++count <= 5) *warnings += v.PathString() + " is missing; ";
    else if (!warnings) ++count;
  }
};

// A string member; missing leaves the field empty (noted when noteMissing), any other type is an
// error.
void ReadString(const engine::JsonValue& obj, const char* key, std::string& field, bool noteMissing, Missing& missing) {
  const engine::JsonValue v = obj.Member(key);
  if (!v.IsPresent()) {
    if (noteMissing) missing.Note(v);
    return;
  }
  v.ReadString(&field);
}

// For example, code "sch", type Dialogue and file "intro" give "Text/sch/Dialogue/intro.json".
std::string PathFor(const std::string& code, TextType type, const std::string& targetFile) {
  return "Text/" + code + "/" + DialogueLoader::typeToFolderName(type) + "/" + targetFile + ".json";
}

}  // namespace

const std::map<std::string, std::string>& DialogueLoader::systemToGameLanguage() {
  static const std::map<std::string, std::string> table = {
      {"English", "en"}, {"Japanese", "jp"}, {"ChineseSimplified", "sch"}, {"Spanish", "es"}, {"Portuguese", "bpor"},
      {"French", "fr"},  {"German", "ger"},  {"Russian", "rus"},
  };
  return table;
}

std::string DialogueLoader::getLanguage() {
  Log::Info("设置语言");
  return "sch";
}

std::string DialogueLoader::typeToFolderName(TextType type) {
  // Has no default, so compilers that check enum switches can point out a new TextType without a
  // folder.
  switch (type) {
    case TextType::Interaction: return "Interactions";
    case TextType::Dialogue: return "Dialogue";
  }
  // Reached only for a value outside the enum; TryLoadDialogue refuses to load when the folder
  // name is empty.
  return {};
}

std::string DialogueLoader::ResourcePath(TextType type, const std::string& targetFile) {
  return PathFor(getLanguage(), type, targetFile);
}

DialogueWrapper DialogueLoader::Parse(std::string_view text, std::string* warnings, const std::string& file) {
  engine::JsonReader in(file);
  DialogueWrapper out;
  Missing missing{warnings};
  // Text that fails to parse leaves an absent root, and the walk below then finds nothing; the
  // error itself is raised by the HasErrors check at the end.
  const engine::JsonValue root = in.Parse(text, kLimits) ? in.RootObject() : engine::JsonValue();
  const engine::JsonValue list = root.Member("dialogues");
  // Tests the root first, so unparsable text isn't also noted as lacking "dialogues".
  if (root.IsPresent() && !list.IsPresent()) {
    if (warnings) *warnings += "no \"dialogues\"; ";
  } else if (list.IsPresent() && !list.IsArray()) {
    list.TypeError("an array");
  }
  out.dialogues.reserve(list.Size());
  list.ForEach([&](const engine::JsonValue& dj) {
    // An entry of the wrong type is reported and skipped, and the walk goes on to the next one.
    if (!dj.IsObject()) return dj.TypeError("an object");
    Dialogue dialogue;
    ReadString(dj, "id", dialogue.id, true, missing);
    const engine::JsonValue sentences = dj.Member("sentences");
    // A conversation without "sentences" is kept with an empty list, and DialogueManager shows it
    // as one blank sentence.
    if (!sentences.IsPresent()) missing.Note(sentences);
    else if (!sentences.IsArray()) sentences.TypeError("an array");
    dialogue.sentences.reserve(sentences.Size());
    sentences.ForEach([&](const engine::JsonValue& sj) {
      if (!sj.IsObject()) return sj.TypeError("an object");
      Sentence sentence;
      ReadString(sj, "type", sentence.type, true, missing);
      ReadString(sj, "content", sentence.content, true, missing);
      // Text sentences usually carry no parameters: leaving them out is normal.
      ReadString(sj, "parameters", sentence.parameters, false, missing);
      dialogue.sentences.push_back(std::move(sentence));
    });
    out.dialogues.push_back(std::move(dialogue));
  });
  // Checked after the whole walk; one error anywhere discards every conversation read so far.
  if (in.HasErrors()) throw std::runtime_error(in.Summary());
  if (warnings && missing.count > 5) *warnings += "and " + std::to_string(missing.count - 5) + " more; ";
  return out;
}

std::optional<DialogueWrapper> DialogueLoader::TryLoadDialogue(TextType type, const std::string& targetFile) {
  const std::string code = getLanguage();
  const std::string relative = PathFor(code, type, targetFile);
  const std::string path = engine::Files::AssetPath(relative);
  Log::Info("You're in LoadDialogue ///////// Language is: " + code);
  // Stops before any disk access when the file name or folder is empty, since the path built above
  // would then name no real dialogue file.
  if (targetFile.empty() || typeToFolderName(type).empty()) {
    Log::Error("[DialogueLoader] Cannot load dialogue file '" + targetFile + "' of folder '" + typeToFolderName(type) +
               "'.");
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Files::ReadText(path, kMaxFileBytes);
  if (!text) {
    Log::Error("[DialogueLoader] Cannot read dialogue file " + relative + " (missing, unreadable or larger than " +
               engine::JsonReader::SizeText(kMaxFileBytes) + ").");
    return std::nullopt;
  }
  try {
    std::string warnings;
    DialogueWrapper wrapper = Parse(*text, &warnings, relative);
    // Missing members don't stop the load: the wrapper is still returned after the warning.
    if (!warnings.empty()) Log::Warning("[DialogueLoader] Dialogue file " + relative + " lacks members: " + warnings);
    return wrapper;
  } catch (const std::exception& e) {
    Log::Error(std::string("[DialogueLoader] Damaged dialogue file: ") + e.what());
    return std::nullopt;
  }
}

DialogueWrapper DialogueLoader::LoadDialogue(TextType type, const std::string& targetFile) {
  // The move is needed because *wrapper is part of a local, not the local itself, and would
  // otherwise be copied.
  if (auto wrapper = TryLoadDialogue(type, targetFile)) return std::move(*wrapper);
  return {};
}

}  // namespace fennow::Dialogue
