#include "engine/scene/scene_file.h"


#include "engine/core/files.h"
#include "engine/scene/data_reader.h"
#include "engine/scene/scene_document.h"

namespace engine {

SceneFile::SceneFile() = default;
SceneFile::~SceneFile() = default;


std::shared_ptr<const SceneFile> SceneFile::Read(const std::string& fullPath, const std::string& displayPath,
                                                 std::string* error) {
  if (!Files::Exists(fullPath)) {
    if (error) *error = displayPath + ": no such file";
    return nullptr;
  }
  auto text = Files::ReadText(fullPath, kMaxBytes);
  if (!text) {
    if (error) *error = displayPath + ": cannot be read or is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB";
    return nullptr;
  }
  return Parse(*text, displayPath, error);
}

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string_view text, const std::string& displayPath,
                                                  std::string* error) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const SceneFile> {
    if (error) *error = displayPath + ": " + why;
    return nullptr;
  };
  if (text.size() > kMaxBytes) return fail("larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB");
  std::shared_ptr<SceneFile> file(new SceneFile());
  file->display_ = displayPath;
  file->doc_ = std::make_unique<SceneDocument>();
  std::string why;
  if (!file->doc_->Parse(text, kMaxDepth, &why)) return fail(why);
  if (file->doc_->At(SceneDocument::kRoot).type != DocValue::Type::Object) return fail("expected a JSON object at the top");
  return file;
}

DataReader SceneFile::Root(LoadContext* ctx) const { return DataReader(doc_.get(), SceneDocument::kRoot, ctx); }

}  // namespace engine
