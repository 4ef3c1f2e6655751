#include "engine/scene/data_reader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/load_context.h"

namespace engine {

using nlohmann::json;

namespace {
const json& J(const void* node) { return *static_cast<const json*>(node); }
}  // namespace

DataReader::Kind DataReader::kind() const {
  if (!node_) return Kind::Null;
  switch (J(node_).type()) {
    case json::value_t::boolean: return Kind::Bool;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: return Kind::Number;
    case json::value_t::string: return Kind::String;
    case json::value_t::array: return Kind::Array;
    case json::value_t::object: return Kind::Object;
    default: return Kind::Null;
  }
}

bool DataReader::IsInteger() const {
  if (!node_) return false;
  const json& j = J(node_);
  if (j.is_number_integer()) return true;
  if (j.is_number_float()) {
    double d = j.get<double>();
    return std::isfinite(d) && std::floor(d) == d;
  }
  return false;
}

const char* DataReader::KindName() const {
  if (!node_) return "nothing";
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

bool DataReader::GetBool() const { return IsBool() && J(node_).get<bool>(); }

double DataReader::GetNumber() const { return IsNumber() ? J(node_).get<double>() : 0.0; }

std::int64_t DataReader::GetInt() const {
  if (!IsNumber()) return 0;
  const json& j = J(node_);
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
  }
  if (j.is_number_integer()) return j.get<std::int64_t>();
  double d = j.get<double>();
  if (!std::isfinite(d)) return 0;
  if (d >= 9.2e18) return INT64_MAX;
  if (d <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(d);
}

std::string_view DataReader::GetString() const {
  if (!IsString()) return {};
  return J(node_).get_ref<const std::string&>();
}

std::size_t DataReader::Size() const {
  if (!node_) return 0;
  const json& j = J(node_);
  return (j.is_array() || j.is_object()) ? j.size() : 0;
}

DataReader DataReader::Child(const void* node, std::string_view key, std::size_t index, bool isIndex) const {
  if (!context_) return DataReader(node, nullptr, -1);
  auto& table = context_->PathTable();
  table.push_back({path_, std::string(key), index, isIndex});
  return DataReader(node, context_, static_cast<int>(table.size()) - 1);
}

DataReader DataReader::At(std::size_t index) const {
  if (!IsArray() || index >= J(node_).size()) return Child(nullptr, {}, index, true);
  return Child(&J(node_)[index], {}, index, true);
}

DataReader DataReader::Member(std::string_view key) const {
  if (!IsObject()) return Child(nullptr, key, 0, false);
  const json& j = J(node_);
  auto it = j.find(key);
  if (it == j.end()) return Child(nullptr, key, 0, false);
  return Child(&*it, key, 0, false);
}

bool DataReader::Has(std::string_view key) const {
  if (!IsObject()) return false;
  const json& j = J(node_);
  return j.find(key) != j.end();
}

void DataReader::ForEachMember(const std::function<void(std::string_view, const DataReader&)>& fn) const {
  if (!IsObject()) return;
  for (auto it = J(node_).begin(); it != J(node_).end(); ++it) {
    DataReader child = Child(&it.value(), it.key(), 0, false);
    fn(it.key(), child);
  }
}

std::string DataReader::PathString() const {
  return context_ ? context_->PathString(path_) : std::string("(top)");
}

std::string DataReader::Where() const {
  std::string file = context_ ? context_->file() : std::string();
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

std::string LoadContext::PathString(int entry) const {
  if (entry < 0) return "(top)";
  std::vector<const PathEntry*> chain;
  for (int e = entry; e >= 0; e = paths_[static_cast<std::size_t>(e)].parent)
    chain.push_back(&paths_[static_cast<std::size_t>(e)]);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const PathEntry& p = **it;
    if (p.isIndex) {
      out += "[" + std::to_string(p.index) + "]";
    } else {
      if (!out.empty()) out += '.';
      out += p.key;
    }
  }
  return out;
}

void LoadContext::RequestRef(const DataReader& at, std::string path, RefBinder bind) {
  RefRequest r;
  r.path = std::move(path);
  r.where = at.Where();
  r.bind = std::move(bind);
  r.scope = scope_;
  r.owner = owner_;
  r.field = field_;
  requests_.push_back(std::move(r));
}

void LoadContext::BeginField(const void* owner, int field) {
  owner_ = owner;
  field_ = field;
  if (!owner) return;
  for (auto& r : requests_)
    if (r.owner == owner && r.field == field) r.cancelled = true;
}

}  // namespace engine
