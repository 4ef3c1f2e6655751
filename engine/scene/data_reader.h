#pragma once
// A read-only view of one value of a scene or prefab file: the engine's JSON value (see
// engine/core/json_reader.h) together with the load it belongs to, so field codecs can read
// values, report errors and ask for references without knowing the JSON library.
//
// Errors never throw: a codec that meets a bad value calls Error()/TypeError() and leaves its
// field alone; the load collects every error and fails as a whole.

#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/json_reader.h"
#include "engine/scene/load_context.h"

namespace engine {

class DataReader : public JsonValue {
 public:
  // An absent value (kind Null, IsPresent() false).
  DataReader() = default;
  // A value of a parsed file (see SceneFile::Root).
  DataReader(const SceneDocument* doc, std::uint32_t value, LoadContext* context) : JsonValue(doc, value, context) {}

  // A value held by the JSON library (tools and tests): copied into a document owned by
  // context, so it needs one.
  DataReader(const nlohmann::json* value, LoadContext* context);

  // Arrays and objects.
  DataReader At(std::size_t index) const { return Wrap(JsonValue::At(index)); }
  DataReader Member(std::string_view key) const { return Wrap(JsonValue::Member(key)); }
  void ForEachMember(const std::function<void(std::string_view key, const DataReader& value)>& fn) const {
    JsonValue::ForEachMember([&](std::string_view key, const JsonValue& v) { fn(key, Wrap(v)); });
  }

  // Every DataReader reports into a LoadContext.
  LoadContext* context() const { return static_cast<LoadContext*>(errors()); }

 private:
  explicit DataReader(const JsonValue& v) : JsonValue(v) {}
  static DataReader Wrap(const JsonValue& v) { return DataReader(v); }
};

}  // namespace engine
