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

namespace engine {

class LoadContext;

class DataReader {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // An absent value (kind Null, IsPresent() false).
  DataReader() = default;
  // node: a nlohmann::json (kept opaque here).
  DataReader(const void* node, LoadContext* context) : node_(node), context_(context) {}

  bool IsPresent() const { return node_ != nullptr; }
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

 private:
  DataReader(const void* node, LoadContext* context, int path) : node_(node), context_(context), path_(path) {}
  DataReader Child(const void* node, std::string_view key, std::size_t index, bool isIndex) const;

  const void* node_ = nullptr;
  LoadContext* context_ = nullptr;
  int path_ = -1;  // an entry of the context's path table; -1: the file's top
};

}  // namespace engine
