#pragma once
// Loads dialogue files from the text resources: Text/<language>/<folder>/<file>.json.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/dialogue/dialogue_wrapper.h"
#include "src/dialogue/text_type.h"

namespace fennow::Dialogue {

class DialogueLoader {
 public:
  // The file's conversations. When the file is missing or damaged: an error naming the file and
  // an empty wrapper, so every lookup in it answers "MISSING ID: ...".
  static DialogueWrapper LoadDialogue(TextType type, const std::string& targetFile);
  // The same, but nothing at all when the file cannot be loaded.
  static std::optional<DialogueWrapper> TryLoadDialogue(TextType type, const std::string& targetFile);

  // Dialogue text is always Simplified Chinese in this build, whatever the preferences say.
  static std::string getLanguage();
  static std::string typeToFolderName(TextType type);
  // The asset-relative path of a dialogue file.
  static std::string ResourcePath(TextType type, const std::string& targetFile);

  // Parses a file's text. Throws std::runtime_error naming the member at fault for text that is
  // not JSON, not UTF-8, or has a member of the wrong type. Missing members leave fields empty;
  // *warnings (when given) receives a note about each.
  static DialogueWrapper Parse(std::string_view text, std::string* warnings = nullptr, const std::string& file = {});

  // System language name to game language code.
  static const std::map<std::string, std::string>& systemToGameLanguage();

  static constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;
};

}  // namespace fennow::Dialogue
