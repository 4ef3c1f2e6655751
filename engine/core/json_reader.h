#pragma once
// The one way the game reads a JSON data file.
//
// JsonReader parses a text with a size cap checked before parsing and a nesting cap checked as
// each bracket opens (the parser never recurses, so a deep file cannot exhaust the stack), and
// refuses numbers that are not finite. JsonValue is a read-only view of one value that knows its
// place in the file, so every message reads "<file>: <json path>: <message>", for example
// "assets/scenes/Town.json: objects[3].components[0].fields.speed: expected a number, got a string".
//
// Reading never throws: a loader that meets a bad value reports it and carries on with its
// default; the loader then decides what the errors mean for the whole file.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonLimits {
  std::size_t maxBytes = 4u * 1024u * 1024u;
  int maxDepth = 64;  // brackets inside brackets; the top value is depth 1
  // A number beyond the range of a double (1e999) is an error; a loader that settles such
  // values to the nearest valid one itself turns this off and reads them as the largest double
  // of their sign.
  bool finiteOnly = true;
};

inline constexpr std::uint32_t kNoParent = 0xffffffffu;

// One parsed value. Every value of a document lives in one flat array, strings in one buffer,
// each container's children in one contiguous run, so a large file costs a handful of
// allocations instead of one per value.
struct DocValue {
  enum class Type : std::uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  std::uint32_t keyOffset = 0, keyLength = 0;  // the member name, for values inside objects
  std::uint32_t parent = kNoParent;
  union {
    std::int64_t i;
    std::uint64_t u;
    double d;
    struct {
      std::uint32_t offset, length;
    } text;
    struct {
      std::uint32_t first, count;
    } kids;
  } v{};
};

class JsonDocument {
 public:
  static constexpr std::uint32_t kRoot = 0;

  const DocValue& At(std::uint32_t index) const { return values_[index]; }
  std::string_view Key(const DocValue& d) const { return {strings_.data() + d.keyOffset, d.keyLength}; }
  std::string_view Text(const DocValue& d) const { return {strings_.data() + d.v.text.offset, d.v.text.length}; }
  // The index of the i-th child of a container.
  std::uint32_t Child(const DocValue& d, std::uint32_t i) const { return children_[d.v.kids.first + i]; }

  // "objects[3].components[0].fields.speed"; "(top)" for the top value.
  std::string PathOf(std::uint32_t value) const;
  // The position of a value inside its parent container.
  std::size_t IndexInParent(std::uint32_t value) const;

  // Parses text within the limits; on failure returns false with "<json path>: <why>" or
  // "<why>" in *error (no file name: the caller knows it).
  bool Parse(std::string_view text, const JsonLimits& limits, std::string* error);

 private:
  friend struct DocumentBuilder;
  bool ParseOnce(std::string_view text, const JsonLimits& limits, std::string* error, std::string* overflowToken,
                 std::size_t* overflowEnd);
  std::vector<DocValue> values_;
  std::vector<std::uint32_t> children_;
  std::string strings_;
};

// Where errors of one file go: the file's name for messages and every error met so far.
class JsonErrors {
 public:
  explicit JsonErrors(std::string file = {});
  virtual ~JsonErrors();
  JsonErrors(const JsonErrors&) = delete;
  JsonErrors& operator=(const JsonErrors&) = delete;

  const std::string& file() const { return file_; }
  void SetFile(std::string file) { file_ = std::move(file); }

  // Only the first kMaxErrors messages are kept, so a file of a million bad values costs no more
  // memory than one of fifty; the rest are counted.
  void AddError(std::string message) {
    if (errors_.size() < kMaxErrors) errors_.push_back(std::move(message));
    ++count_;
  }
  bool HasErrors() const { return count_ > 0; }
  const std::vector<std::string>& Errors() const { return errors_; }
  std::size_t ErrorCount() const { return count_; }
  // The first error, with a count of the others ("...; and 3 more"); empty when there is none.
  std::string Summary() const;
  static constexpr std::size_t kMaxErrors = 50;

  // Keeps a key alive for messages (names of absent members).
  const std::string* Intern(std::string_view key) { return &interned_.emplace_back(key); }

 private:
  std::string file_;
  std::vector<std::string> errors_;
  std::size_t count_ = 0;
  std::deque<std::string> interned_;
};

class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  // An absent value (kind Null, IsPresent() false).
  JsonValue() = default;
  JsonValue(const JsonDocument* doc, std::uint32_t value, JsonErrors* errors)
      : doc_(doc), value_(value), errors_(errors), present_(doc != nullptr) {}

  bool IsPresent() const { return present_ && doc_ != nullptr; }
  Kind kind() const;
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsNumber() const { return kind() == Kind::Number; }
  bool IsInteger() const;  // a number written without a fraction
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array; }
  bool IsObject() const { return kind() == Kind::Object; }
  // "a number", "a string", ... for messages; "nothing" when absent.
  const char* KindName() const;

  // Values; each returns a harmless default when the kind does not match.
  bool GetBool() const;
  double GetNumber() const;
  std::int64_t GetInt() const;
  std::string_view GetString() const;

  // Checked reads: on a value of the wrong kind or out of range they report an error, leave
  // *out alone and return false. An absent value reports too; test IsPresent() first for
  // optional members.
  bool ReadBool(bool* out) const;
  bool ReadString(std::string* out) const;
  bool ReadFloat(float* out) const;    // a finite number within 32-bit float range
  bool ReadDouble(double* out) const;  // any number (the reader refuses non-finite ones)
  bool ReadInt32(int* out) const;      // a whole number within 32-bit range

  // Arrays and objects.
  std::size_t Size() const;
  // Array element, or the value of an object's index-th member; absent past the end.
  JsonValue At(std::size_t index) const;
  JsonValue Member(std::string_view key) const;  // object member; absent when missing
  bool Has(std::string_view key) const { return Member(key).IsPresent(); }
  std::string_view KeyAt(std::size_t index) const;  // member name of an object's index-th value
  template <typename Fn>
  void ForEachMember(Fn&& fn) const {
    if (!IsObject()) return;
    for (std::size_t i = 0, n = Size(); i < n; ++i) fn(KeyAt(i), At(i));
  }
  template <typename Fn>
  void ForEach(Fn&& fn) const {
    if (!IsArray()) return;
    for (std::size_t i = 0, n = Size(); i < n; ++i) fn(At(i));
  }

  // Errors, reported as "<file>: <json path>: <message>".
  void Error(std::string_view message) const;
  // "expected <what>, got <kind>".
  void TypeError(std::string_view expected) const;
  // The same text as Error() would report, for a loader that logs it as a warning instead.
  std::string Describe(std::string_view message) const;
  std::string Where() const;  // "<file>: <json path>"
  std::string PathString() const;

  JsonErrors* errors() const { return errors_; }
  // The same value, reporting elsewhere (a loader that judges parts of a file one by one).
  JsonValue ReportingTo(JsonErrors* errors) const {
    JsonValue v = *this;
    v.errors_ = errors;
    return v;
  }
  // Where this value sits, for references that report later.
  const JsonDocument* document() const { return doc_; }
  std::uint32_t valueIndex() const { return value_; }

 protected:
  JsonValue Absent(std::string_view key, std::size_t index) const;

 private:
  const JsonDocument* doc_ = nullptr;
  std::uint32_t value_ = 0;
  JsonErrors* errors_ = nullptr;
  // An absent member remembers where it was looked for, for messages.
  bool present_ = true;
  std::uint32_t absentParent_ = 0;
  std::size_t absentIndex_ = 0;  // 0: a member; else the array index + 1
  std::uint8_t absentKeyLength_ = 0;
  char absentKey_[23] = {};
  const std::string* longKey_ = nullptr;  // interned in the errors when longer
};

// A whole file: parses it and collects the errors of reading it.
class JsonReader : public JsonErrors {
 public:
  // file names the text in messages ("assets/scenes/Town.json", "fennow.save").
  explicit JsonReader(std::string file = {});
  ~JsonReader() override;

  // Parses text within the limits. On failure records "<file>: <why>" and returns false.
  bool Parse(std::string_view text, const JsonLimits& limits = {});
  // Reads and parses the file at fullPath (messages name file(), not fullPath).
  bool ReadFile(const std::string& fullPath, const JsonLimits& limits = {});
  // The top value; absent until a parse succeeded.
  JsonValue Root();
  // The top value when it is an object; otherwise records "expected a JSON object at the top".
  JsonValue RootObject();
  const JsonDocument* document() const { return doc_.get(); }
  // Hands the parsed document over (a scene file keeps it beyond its first read).
  std::unique_ptr<JsonDocument> TakeDocument() { return std::move(doc_); }

  // "larger than 4 MB" for messages.
  static std::string SizeText(std::size_t bytes);

 private:
  std::unique_ptr<JsonDocument> doc_;
};

}  // namespace engine
