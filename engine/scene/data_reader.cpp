#include "engine/scene/data_reader.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/scene/load_context.h"
#include "engine/scene/scene_document.h"

namespace engine {

namespace {
using Type = DocValue::Type;
}

DataReader::DataReader(const nlohmann::json* value, LoadContext* context) : context_(context) {
  if (!value || !context) return;
  auto doc = std::make_unique<SceneDocument>();
  std::string error;
  if (!doc->Parse(value->dump(), 1000000, &error)) return;
  doc_ = context->Adopt(std::move(doc));
  value_ = SceneDocument::kRoot;
  present_ = true;
}

DataReader::Kind DataReader::kind() const {
  if (!IsPresent()) return Kind::Null;
  switch (doc_->At(value_).type) {
    case Type::Bool: return Kind::Bool;
    case Type::Int:
    case Type::Uint:
    case Type::Float: return Kind::Number;
    case Type::String: return Kind::String;
    case Type::Array: return Kind::Array;
    case Type::Object: return Kind::Object;
    case Type::Null: return Kind::Null;
  }
  return Kind::Null;
}

bool DataReader::IsInteger() const {
  if (!IsPresent()) return false;
  const DocValue& d = doc_->At(value_);
  if (d.type == Type::Int || d.type == Type::Uint) return true;
  return d.type == Type::Float && std::isfinite(d.v.d) && std::floor(d.v.d) == d.v.d;
}

const char* DataReader::KindName() const {
  if (!IsPresent()) return "nothing";
  switch (kind()) {
    case Kind::Null: return "null";
    case Kind::Bool: return "a bool";
    case Kind::Number: return "a number";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
  }
  return "something else";
}

bool DataReader::GetBool() const { return IsBool() && doc_->At(value_).boolean; }

double DataReader::GetNumber() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  switch (d.type) {
    case Type::Int: return static_cast<double>(d.v.i);
    case Type::Uint: return static_cast<double>(d.v.u);
    case Type::Float: return d.v.d;
    default: return 0;
  }
}

std::int64_t DataReader::GetInt() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  switch (d.type) {
    case Type::Int: return d.v.i;
    case Type::Uint: return d.v.u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(d.v.u);
    case Type::Float:
      if (!std::isfinite(d.v.d)) return 0;
      if (d.v.d >= 9.2e18) return INT64_MAX;
      if (d.v.d <= -9.2e18) return INT64_MIN;
      return static_cast<std::int64_t>(d.v.d);
    default: return 0;
  }
}

std::string_view DataReader::GetString() const {
  if (!IsString()) return {};
  return doc_->Text(doc_->At(value_));
}

std::size_t DataReader::Size() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  return (d.type == Type::Array || d.type == Type::Object) ? d.v.kids.count : 0;
}

DataReader DataReader::Absent(std::string_view key) const {
  DataReader r(doc_, 0, context_);
  r.present_ = false;
  r.absentParent_ = value_;
  if (key.size() <= sizeof(absentKey_)) {
    r.absentKeyLength_ = static_cast<std::uint8_t>(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) r.absentKey_[i] = key[i];
  } else if (context_) {
    r.longKey_ = context_->Intern(key);
  }
  return r;
}

DataReader DataReader::At(std::size_t index) const {
  if (!IsArray() || index >= Size()) {
    DataReader r = Absent({});
    r.absentIndex_ = index + 1;  // 0: a member
    return r;
  }
  return Present(doc_->Child(doc_->At(value_), static_cast<std::uint32_t>(index)));
}

DataReader DataReader::Member(std::string_view key) const {
  if (IsObject()) {
    const DocValue& d = doc_->At(value_);
    for (std::uint32_t i = 0; i < d.v.kids.count; ++i) {
      std::uint32_t c = doc_->Child(d, i);
      if (doc_->Key(doc_->At(c)) == key) return Present(c);
    }
  }
  return Absent(key);
}

bool DataReader::Has(std::string_view key) const {
  if (!IsObject()) return false;
  const DocValue& d = doc_->At(value_);
  for (std::uint32_t i = 0; i < d.v.kids.count; ++i)
    if (doc_->Key(doc_->At(doc_->Child(d, i))) == key) return true;
  return false;
}

void DataReader::ForEachMember(const std::function<void(std::string_view, const DataReader&)>& fn) const {
  if (!IsObject()) return;
  const DocValue& d = doc_->At(value_);
  for (std::uint32_t i = 0; i < d.v.kids.count; ++i) {
    std::uint32_t c = doc_->Child(d, i);
    DataReader child = Present(c);
    fn(doc_->Key(doc_->At(c)), child);
  }
}

std::string DataReader::PathString() const {
  if (!doc_) return "(top)";
  if (present_) return doc_->PathOf(value_);
  std::string base = doc_->PathOf(absentParent_);
  if (base == "(top)") base.clear();
  if (absentIndex_ > 0) return base + "[" + std::to_string(absentIndex_ - 1) + "]";
  std::string_view key = longKey_ ? std::string_view(*longKey_) : std::string_view(absentKey_, absentKeyLength_);
  return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string DataReader::Where() const {
  const std::string file = context_ ? context_->file() : std::string();
  return (file.empty() ? std::string() : file + ": ") + PathString();
}

void DataReader::Error(std::string_view message) const {
  if (!context_) return;
  context_->AddError(Where() + ": " + std::string(message));
}

void DataReader::TypeError(std::string_view expected) const {
  Error("expected " + std::string(expected) + ", got " + KindName());
}

// ---- LoadContext ----

LoadContext::LoadContext(std::string file) : file_(std::move(file)) {}
LoadContext::~LoadContext() = default;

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
  r.file = file_;
  r.doc = at.document();
  r.value = at.valueIndex();
  r.bind = std::move(bind);
  r.scope = scope_;
  r.owner = owner_;
  r.field = field_;
  requests_.push_back(std::move(r));
}

void LoadContext::BeginField(const void* owner, int field) {
  owner_ = owner;
  field_ = field;
  if (!owner || !overriding_) return;
  for (auto& r : requests_)
    if (r.owner == owner && r.field == field) r.cancelled = true;
}

}  // namespace engine
