#pragma once
// The desktop stand-in for the device SDK's native side: it answers every command the way a
// device would, with JSON replies delivered to the receiver on the next frame. The cloud archive
// is kept in a file of the data folder; the blocked-word check reads a word list file.

#include <string>

#include "src/platform/native_bridge.h"

namespace fennow::NimbSDK {

class DesktopNativeBridge : public NativeBridge {
 public:
  static constexpr const char* kArchiveFile = "nimb_archive.json";
  static constexpr const char* kWordListAsset = "sdk/blocked_words.txt";

  void ReciveMessageFromZandor(int command, const std::string& text) override;
  bool CallBool(const std::string& method) override;
  int CallInt(const std::string& method) override;

  // Whether `text` holds any word of the list (one word a line; '#' starts a comment).
  static bool ContainsBlockedWord(const std::string& text, const std::string& wordList);

 private:
  static void Reply(int type, const std::string& msg);
  static void AdReply(int adType, int adStatus);
  static std::string ArchivePath();
  void ArchiveCommand(int command, const std::string& text);
};

}  // namespace fennow::NimbSDK
