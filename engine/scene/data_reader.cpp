/*
 * Builds readers from JSON library values and keeps a load's documents and reference requests. A
 * request is queued with its place in the file and the current owner and field, which BeginField
 * sets beforehand.
 */
#include "engine/scene/data_reader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/load_context.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/scene_file.h"

namespace engine {

// The value is written out as text and parsed again under the scene file limits. On a null
// argument or a parse error the reader stays absent.
DataReader::DataReader(const nlohmann::json* value, LoadContext* context) {
  if (!value || !context) return;
  auto doc = std::make_unique<SceneDocument>();
  std::string error;
  JsonLimits limits;
  limits.maxBytes = SceneFile::kMaxBytes;
  limits.maxDepth = SceneFile::kMaxDepth;
  if (!doc->Parse(value->dump(), limits, &error)) {
    context->AddError(context->file() + ": " + error);
    return;
  }
  *this = DataReader(context->Adopt(std::move(doc)), SceneDocument::kRoot, context);
}

// ---- LoadContext ----

LoadContext::LoadContext(std::string file) : JsonErrors(std::move(file)) {}
LoadContext::~LoadContext() = default;

// The returned pointer stays good as adopted_ grows, since only the owning pointers move.
const SceneDocument* LoadContext::Adopt(std::unique_ptr<SceneDocument> doc) {
  adopted_.push_back(std::move(doc));
  return adopted_.back().get();
}

std::string LoadContext::Where(const std::string& file, const SceneDocument* doc, std::uint32_t value) {
  return (file.empty() ? std::string() : file + ": ") + (doc ? doc->PathOf(value) : std::string("(top)"));
}

void LoadContext::RequestRef(const DataReader& at, std::string path, RefBinder bind) {
  RefRequest r;
  r.path = std::move(path);
  r.file = file();
  r.doc = at.document();
  r.value = at.valueIndex();
  r.bind = std::move(bind);
  r.scope = scope_;
  r.owner = owner_;
  r.field = field_;
  requests_.push_back(std::move(r));
}

// When overriding, reading a field again cancels the requests its earlier value made, leaving only
// the newer one active.
void LoadContext::BeginField(const void* owner, int field) {
  owner_ = owner;
  field_ = field;
  if (!owner || !overriding_) return;
  for (auto& r : requests_)
    if (r.owner == owner && r.field == field) r.cancelled = true;
}

}  // namespace engine
