/*
 * Turns a JSON file or a piece of text into a read-only SceneFile, or into null with an error
 * summary. Read and Parse differ only in their input; both go through FromReader, which asks for
 * the root object and checks for errors once more. The error pointer may be null.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/data_reader.h"
#include "engine/scene/scene_document.h"

namespace engine {

SceneFile::SceneFile() = default;
SceneFile::~SceneFile() = default;

std::shared_ptr<const SceneFile> SceneFile::Read(const std::string& fullPath, const std::string& displayPath,
                                                 std::string* error) {
  JsonReader in(displayPath);
  return in.ReadFile(fullPath, kLimits) ? FromReader(in, error) : Fail(in, error);
}

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string_view text, const std::string& displayPath,
                                                  std::string* error) {
  JsonReader in(displayPath);
  return in.Parse(text, kLimits) ? FromReader(in, error) : Fail(in, error);
}

std::shared_ptr<const SceneFile> SceneFile::Fail(const JsonReader& in, std::string* error) {
  if (error) *error = in.Summary();
  return nullptr;
}

std::shared_ptr<const SceneFile> SceneFile::FromReader(JsonReader& in, std::string* error) {
  in.RootObject();
  if (in.HasErrors()) return Fail(in, error);
  std::shared_ptr<SceneFile> file(new SceneFile());
  file->display_ = in.file();
  file->doc_ = in.TakeDocument();
  return file;
}

// The reader gets a bare pointer to the document, so this SceneFile must outlive it.
DataReader SceneFile::Root(LoadContext* ctx) const { return DataReader(doc_.get(), SceneDocument::kRoot, ctx); }

}  // namespace engine
