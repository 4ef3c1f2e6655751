#pragma once
// A read-only view of one value of a scene or prefab file, with the place it sits in the file,
// so field codecs can read values and report errors without knowing the JSON library.
//
// Errors never throw: a codec that meets a bad value calls Error()/TypeError() and leaves its
// field alone; the load collects every error and fails as a whole.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
class SceneDocument;

class DataReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // An absent value (kind Null, IsPresent() false).
  DataReader() = default;
  // A value of a parsed file (see SceneFile::Root).
  DataReader(const SceneDocument* doc, std::uint32_t value, LoadContext* context)
      : doc_(doc), value_(value), context_(context), present_(doc != nullptr) {}

  // A value held by the JSON library (tools and tests): copied into a document owned by
  // context, so it needs one.
  DataReader(const nlohmann::json* value, LoadContext* context);

  bool IsPresent() const { return present_ && doc_ != nullptr; }
  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsInteger() const;  // a number written without a fraction
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }
  // "a number", "a string", ... for messages.
  const char* KindName() const;

  // Values; each returns a harmless default when the kind does not match.
  bool GetBool() const;
  double GetNumber() const;
  std::int64_t GetInt() const;
  std::string_view GetString() const;

  // Arrays and objects.
  std::size_t Size() const;
  DataReader At(std::size_t index) const;           // array element
  DataReader Member(std::string_view key) const;    // object member; absent when missing
  bool Has(std::string_view key) const;
  void ForEachMember(const std::function<void(std::string_view key, const DataReader& value)>& fn) const;

  // Errors, reported as "<file>: <json path>: <message>".
  void Error(std::string_view message) const;
  // "expected <what>, got <kind>".
  void TypeError(std::string_view expected) const;
  std::string Where() const;  // "<file>: <json path>"
  std::string PathString() const;

  LoadContext* context() const { return context_; }
  // Where this value sits, for references that report later.
  const SceneDocument* document() const { return doc_; }
  std::uint32_t valueIndex() const { return value_; }

 private:
  DataReader Absent(std::string_view key) const;
  DataReader Present(std::uint32_t value) const { return DataReader(doc_, value, context_); }

  const SceneDocument* doc_ = nullptr;
  std::uint32_t value_ = 0;
  LoadContext* context_ = nullptr;
  // An absent member remembers where it was looked for, for messages.
  bool present_ = true;
  std::uint32_t absentParent_ = 0;
  std::size_t absentIndex_ = 0;
  std::uint8_t absentKeyLength_ = 0;
  char absentKey_[23] = {};
  const std::string* longKey_ = nullptr;  // interned in the context when longer
};

}  // namespace engine
