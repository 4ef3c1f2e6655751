#include "src/dialogue/dialogue_loader.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fennow::Dialogue {

using Json = nlohmann::json;
using engine::Log;

namespace {

std::string At(std::size_t d, std::size_t s = static_cast<std::size_t>(-1)) {
  std::string out = "dialogues[" + std::to_string(d) + "]";
  if (s != static_cast<std::size_t>(-1)) out += ".sentences[" + std::to_string(s) + "]";
  return out;
}

// A string member; missing leaves the field empty (noted), any other type is an error.
void ReadString(const Json& obj, const char* key, std::string& field, const std::string& where,
                bool noteMissing, std::string* warnings, int* missing) {
  auto it = obj.find(key);
  if (it == obj.end()) {
    if (noteMissing) {
      ++*missing;
      if (warnings && *missing <= 5) *warnings += where + " has no \"" + key + "\"; ";
    }
    return;
  }
  if (!it->is_string())
    throw std::runtime_error(where + ".\"" + key + "\" is " + it->type_name() + ", not a string");
  field = it->get<std::string>();
}

std::string PathFor(const std::string& code, TextType type, const std::string& targetFile) {
  return "Text/" + code + "/" + DialogueLoader::typeToFolderName(type) + "/" + targetFile + ".json";
}

}  // namespace

const std::map<std::string, std::string>& DialogueLoader::systemToGameLanguage() {
  static const std::map<std::string, std::string> table = {
      {"English", "en"}, {"Japanese", "jp"},  {"ChineseSimplified", "sch"}, {"Spanish", "es"},
      {"Portuguese", "bpor"}, {"French", "fr"}, {"German", "ger"},           {"Russian", "rus"},
  };
  return table;
}

std::string DialogueLoader::getLanguage() {
  Log::Info("设置语言");
  return "sch";
}

std::string DialogueLoader::typeToFolderName(TextType type) {
  switch (type) {
    case TextType::Interaction:
      return "Interactions";
    case TextType::Dialogue:
      return "Dialogue";
  }
  return {};
}

std::string DialogueLoader::ResourcePath(TextType type, const std::string& targetFile) {
  return PathFor(getLanguage(), type, targetFile);
}

DialogueWrapper DialogueLoader::Parse(std::string_view text, std::string* warnings) {
  Json j;
  try {
    j = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(std::string("holds ") + j.type_name() + ", not an object");
  DialogueWrapper out;
  int missing = 0;
  auto list = j.find("dialogues");
  if (list == j.end()) {
    if (warnings) *warnings += "no \"dialogues\"; ";
    return out;
  }
  if (!list->is_array())
    throw std::runtime_error(std::string("\"dialogues\" is ") + list->type_name() + ", not an array");
  out.dialogues.reserve(list->size());
  for (std::size_t d = 0; d < list->size(); ++d) {
    const Json& dj = (*list)[d];
    if (!dj.is_object())
      throw std::runtime_error(At(d) + " is " + dj.type_name() + ", not an object");
    Dialogue dialogue;
    ReadString(dj, "id", dialogue.id, At(d), true, warnings, &missing);
    auto sentences = dj.find("sentences");
    if (sentences == dj.end()) {
      ++missing;
      if (warnings && missing <= 5) *warnings += At(d) + " has no \"sentences\"; ";
    } else {
      if (!sentences->is_array())
        throw std::runtime_error(At(d) + ".\"sentences\" is " + sentences->type_name() +
                                 ", not an array");
      dialogue.sentences.reserve(sentences->size());
      for (std::size_t s = 0; s < sentences->size(); ++s) {
        const Json& sj = (*sentences)[s];
        if (!sj.is_object())
          throw std::runtime_error(At(d, s) + " is " + sj.type_name() + ", not an object");
        Sentence sentence;
        ReadString(sj, "type", sentence.type, At(d, s), true, warnings, &missing);
        ReadString(sj, "content", sentence.content, At(d, s), true, warnings, &missing);
        // Text sentences usually carry no parameters: leaving them out is normal.
        ReadString(sj, "parameters", sentence.parameters, At(d, s), false, warnings, &missing);
        dialogue.sentences.push_back(std::move(sentence));
      }
    }
    out.dialogues.push_back(std::move(dialogue));
  }
  if (warnings && missing > 5) *warnings += "and " + std::to_string(missing - 5) + " more; ";
  return out;
}

std::optional<DialogueWrapper> DialogueLoader::TryLoadDialogue(TextType type,
                                                               const std::string& targetFile) {
  const std::string code = getLanguage();
  const std::string relative = PathFor(code, type, targetFile);
  const std::string path = engine::Files::AssetPath(relative);
  Log::Info("You're in LoadDialogue ///////// Language is: " + code);
  if (targetFile.empty() || typeToFolderName(type).empty()) {
    Log::Error("[DialogueLoader] Cannot load dialogue file '" + targetFile + "' of folder '" +
               typeToFolderName(type) + "'.");
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Files::ReadText(path, kMaxFileBytes);
  if (!text) {
    Log::Error("[DialogueLoader] Cannot read dialogue file " + relative +
               " (missing, unreadable or too large).");
    return std::nullopt;
  }
  try {
    std::string warnings;
    DialogueWrapper wrapper = Parse(*text, &warnings);
    if (!warnings.empty())
      Log::Warning("[DialogueLoader] Dialogue file " + relative + " lacks members: " + warnings);
    return wrapper;
  } catch (const std::exception& e) {
    Log::Error("[DialogueLoader] Dialogue file " + relative + " is damaged: " + e.what());
    return std::nullopt;
  }
}

DialogueWrapper DialogueLoader::LoadDialogue(TextType type, const std::string& targetFile) {
  if (auto wrapper = TryLoadDialogue(type, targetFile)) return std::move(*wrapper);
  return {};
}

}  // namespace fennow::Dialogue
