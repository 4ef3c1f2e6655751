/*
 * Parses JSON text into a flat document and hands out light views that read it and report errors
 * by path. JsonReader checks the file and passes its text to JsonDocument::Parse, which runs the
 * library's event parser over a DocumentBuilder; the builder fills values_, children_ and
 * strings_. A JsonValue then holds a value index and raw pointers to the document and to the
 * JsonErrors that collects messages. Both must outlive it, and another Parse or ReadFile on a
 * reader destroys the document that reader still holds.
 */
#include "engine/core/json_reader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace engine {

// Receives the JSON library's parse events (its event parser keeps its own stack, so nesting
// costs no recursion) and lays the values out flat.
struct DocumentBuilder {
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  DocumentBuilder(JsonDocument& d, int depth, bool finite) : doc(d), maxDepth(depth), finiteOnly(finite) {}

  JsonDocument& doc;
  int maxDepth;
  bool finiteOnly;
  std::string error;
  // A container whose closing bracket is still to come: its index in values_ (a pointer would
  // break when values_ grows) and where its children start in pending.
  struct Open {
    std::uint32_t value;
    std::size_t firstPending;
  };
  std::vector<Open> open;
  std::vector<std::uint32_t> pending;  // children of the open containers, innermost last
  // The key event comes before its value, so the name waits here until Add puts it on the value.
  std::uint32_t keyOffset = 0, keyLength = 0;

  // The path of the value about to be added, for errors met while parsing.
  std::string PathOfNext() const {
    // No more steps are added once the text reaches this length, so a deeply nested file still
    // gives a short message; a single long key can exceed it.
    constexpr std::size_t kLongest = 48;
    std::string out;
    std::size_t k = 0;
    for (; k < open.size() && out.size() < kLongest; ++k) {
      const DocValue& container = doc.values_[open[k].value];
      const bool last = k + 1 == open.size();
      // For the innermost container, the children so far give the next position. For an outer one,
      // the child being descended into sits just before the inner children in pending. In [7,8,[
      // the inner firstPending is 3, so the outer position is 3 - 1 - 0 = 2 and the path is
      // "[2][0]".
      const std::size_t position =
          last ? pending.size() - open[k].firstPending : open[k + 1].firstPending - 1 - open[k].firstPending;
      if (container.type == DocValue::Type::Array) {
        out += "[" + std::to_string(position) + "]";
      } else {
        if (!out.empty()) out += '.';
        // The innermost value is not stored yet, so its name is still the waiting key; outer names
        // come from containers already stored.
        if (last) out.append(doc.strings_, keyOffset, keyLength);
        else out += doc.Key(doc.values_[open[k + 1].value]);
      }
    }
    if (k < open.size()) out += "...";
    return out.empty() ? std::string("(top)") : out;
  }

  // Keys and string values share one buffer and are addressed by offset, because the buffer may
  // move as it grows.
  std::uint32_t Store(const std::string& s) {
    auto offset = static_cast<std::uint32_t>(doc.strings_.size());
    doc.strings_ += s;
    return offset;
  }
  // Appends a value and links it to the innermost open container. The top value has no parent and
  // stays out of pending; it comes first, so its index is kRoot. The returned reference holds only
  // until the next Add, which may move values_.
  DocValue& Add(DocValue::Type type) {
    DocValue d;
    d.type = type;
    d.keyOffset = keyOffset;
    d.keyLength = keyLength;
    d.parent = open.empty() ? kNoParent : open.back().value;
    // Array elements get no key event, so without this one could inherit the name of an earlier
    // value.
    keyOffset = keyLength = 0;
    const auto index = static_cast<std::uint32_t>(doc.values_.size());
    if (!open.empty()) pending.push_back(index);
    doc.values_.push_back(d);
    return doc.values_.back();
  }
  // The depth check comes before Add, while PathOfNext can still use the waiting key. With
  // maxDepth 2, the third bracket of [[[ fails with "[0][0]: nested deeper than 2 levels".
  bool Begin(DocValue::Type type) {
    if (static_cast<int>(open.size()) >= maxDepth) {
      error = PathOfNext() + ": nested deeper than " + std::to_string(maxDepth) + " levels";
      return false;
    }
    Add(type);
    // pending is measured after Add, so a nested container's own entry lies just before its
    // children; PathOfNext and End rely on this.
    open.push_back({static_cast<std::uint32_t>(doc.values_.size() - 1), pending.size()});
    return true;
  }
  // Moves the container's children from the tail of pending into one run of children_. Inner
  // containers close first, so their runs come first: for [1,[2,3]] the inner array stores indices
  // 3,4 at first 0, then the outer stores 1,2 at first 2.
  bool End() {
    Open o = open.back();
    open.pop_back();
    DocValue& d = doc.values_[o.value];
    d.v.kids.first = static_cast<std::uint32_t>(doc.children_.size());
    d.v.kids.count = static_cast<std::uint32_t>(pending.size() - o.firstPending);
    doc.children_.insert(doc.children_.end(), pending.begin() + static_cast<std::ptrdiff_t>(o.firstPending),
                         pending.end());
    pending.resize(o.firstPending);
    return true;
  }

  bool null() {
    Add(DocValue::Type::Null);
    return true;
  }
  bool boolean(bool b) {
    Add(DocValue::Type::Bool).boolean = b;
    return true;
  }
  // The library sends whole numbers with a minus sign here and the others to number_unsigned;
  // those too big for 64 bits arrive as floats.
  bool number_integer(number_integer_t i) {
    Add(DocValue::Type::Int).v.i = i;
    return true;
  }
  bool number_unsigned(number_unsigned_t u) {
    Add(DocValue::Type::Uint).v.u = u;
    return true;
  }
  bool number_float(number_float_t f, const string_t& written) {
    if (finiteOnly && !std::isfinite(f)) {
      error = PathOfNext() + ": the number " + written.substr(0, 32) + " is beyond the range of numbers";
      return false;
    }
    Add(DocValue::Type::Float).v.d = f;
    return true;
  }
  bool string(string_t& s) {
    const std::uint32_t offset = Store(s);
    DocValue& d = Add(DocValue::Type::String);
    d.v.text.offset = offset;
    d.v.text.length = static_cast<std::uint32_t>(s.size());
    return true;
  }
  bool binary(binary_t&) {
    error = "binary values are not JSON";
    return false;
  }
  bool start_object(std::size_t) { return Begin(DocValue::Type::Object); }
  bool key(string_t& k) {
    keyOffset = Store(k);
    keyLength = static_cast<std::uint32_t>(k.size());
    return true;
  }
  bool end_object() { return End(); }
  bool start_array(std::size_t) { return Begin(DocValue::Type::Array); }
  bool end_array() { return End(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // The library reports a number too large for a double as a parse error with this wording. The
    // token and its end are kept so that Parse can replace the number and try again.
    if (what.find("number overflow") != std::string::npos) {
      overflowToken = token;
      overflowEnd = position;
      error = PathOfNext() + ": the number " + token.substr(0, 32) + " is beyond the range of numbers";
      return false;
    }
    // Drops the library's leading "[json.exception...] " tag, keeping the readable part of the
    // message.
    if (auto close = what.find("] "); what.rfind("[json", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    error = "malformed JSON: " + what;
    return false;
  }
  // The number that was too large for a double, and where its text ends.
  std::string overflowToken;
  std::size_t overflowEnd = 0;
};

// A linear scan of the parent's children, so it suits messages better than loops over large
// arrays. The top value gives 0.
std::size_t JsonDocument::IndexInParent(std::uint32_t value) const {
  const DocValue& d = values_[value];
  if (d.parent == kNoParent) return 0;
  const DocValue& p = values_[d.parent];
  for (std::uint32_t i = 0; i < p.v.kids.count; ++i)
    if (Child(p, i) == value) return i;
  return 0;
}

// Climbs the parent links to the top, then writes the steps in reverse, from the outermost
// inwards.
std::string JsonDocument::PathOf(std::uint32_t value) const {
  std::vector<std::uint32_t> chain;
  for (std::uint32_t v = value; v < values_.size() && values_[v].parent != kNoParent; v = values_[v].parent)
    chain.push_back(v);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const DocValue& d = values_[*it];
    if (values_[d.parent].type == DocValue::Type::Array) {
      out += "[" + std::to_string(IndexInParent(*it)) + "]";
    } else {
      if (!out.empty()) out += '.';
      out += Key(d);
    }
  }
  return out.empty() ? std::string("(top)") : out;
}

bool JsonDocument::Parse(std::string_view text, const JsonLimits& limits, std::string* error) {
  if (text.size() > limits.maxBytes) {
    if (error) *error = "larger than " + JsonReader::SizeText(limits.maxBytes);
    return false;
  }
  // A loader that settles huge numbers itself reads each one as the largest double of its sign.
  std::string settled;
  // Each pass parses the whole text afresh and settles one number, so a text with more than 64
  // such numbers fails.
  for (int pass = 0;; ++pass) {
    std::string overflowToken;
    std::size_t overflowEnd = 0;
    if (ParseOnce(text, limits, error, &overflowToken, &overflowEnd)) return true;
    if (limits.finiteOnly || overflowToken.empty() || pass >= 64) return false;
    // Searches backwards from where the parser stopped, since the same characters may also occur
    // elsewhere, for instance in an earlier string.
    const std::size_t at = text.rfind(overflowToken, overflowEnd);
    if (at == std::string_view::npos) return false;
    // The new text is complete before settled is overwritten, which matters from the second pass
    // on, when text is a view of settled itself. "[1e999]" becomes "[1.7976931348623157e308]".
    settled = std::string(text.substr(0, at)) +
              (overflowToken[0] == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308") +
              std::string(text.substr(at + overflowToken.size()));
    text = settled;
  }
}

bool JsonDocument::ParseOnce(std::string_view text, const JsonLimits& limits, std::string* error,
                             std::string* overflowToken, std::size_t* overflowEnd) {
  // Parse may call this several times on one document, so what an earlier pass left must go first.
  values_.clear();
  children_.clear();
  strings_.clear();
  // Rough guesses that save regrowth: 800 bytes of text reserve room for 101 values. The vectors
  // still grow when a file is denser.
  values_.reserve(text.size() / 8 + 1);
  children_.reserve(text.size() / 8 + 1);
  strings_.reserve(text.size() / 2 + 1);
  DocumentBuilder b(*this, limits.maxDepth, limits.finiteOnly);
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b);
  } catch (const std::exception& e) {
    b.error = std::string("malformed JSON: ") + e.what();
    ok = false;
  }
  if (!ok || values_.empty()) {
    if (error) *error = b.error.empty() ? std::string("malformed JSON") : b.error;
    *overflowToken = b.overflowToken;
    *overflowEnd = b.overflowEnd;
    values_.clear();
    return false;
  }
  return true;
}

// ---- JsonErrors ----

JsonErrors::JsonErrors(std::string file) : file_(std::move(file)) {}
JsonErrors::~JsonErrors() = default;

// Uses count_, not the size of errors_, so messages dropped past kMaxErrors still count: 60 errors
// give "; and 59 more".
std::string JsonErrors::Summary() const {
  if (errors_.empty()) return {};
  if (count_ == 1) return errors_.front();
  return errors_.front() + "; and " + std::to_string(count_ - 1) + " more";
}

// ---- JsonValue ----

namespace {
using Type = DocValue::Type;
}

// An absent value and a written null both give Null; only IsPresent tells them apart.
JsonValue::Kind JsonValue::kind() const {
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

// Goes by value, not spelling: 3.0 and 1e3 arrive as floats and count as whole, 2.5 does not.
bool JsonValue::IsInteger() const {
  if (!IsPresent()) return false;
  const DocValue& d = doc_->At(value_);
  if (d.type == Type::Int || d.type == Type::Uint) return true;
  return d.type == Type::Float && std::isfinite(d.v.d) && std::floor(d.v.d) == d.v.d;
}

const char* JsonValue::KindName() const {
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

bool JsonValue::GetBool() const { return IsBool() && doc_->At(value_).boolean; }

double JsonValue::GetNumber() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  switch (d.type) {
    case Type::Int: return static_cast<double>(d.v.i);
    case Type::Uint: return static_cast<double>(d.v.u);
    case Type::Float: return d.v.d;
    default: return 0;
  }
}

// Saturates instead of wrapping, and drops a fraction towards zero, so -2.7 gives -2.
std::int64_t JsonValue::GetInt() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  switch (d.type) {
    case Type::Int: return d.v.i;
    case Type::Uint:
      return d.v.u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(d.v.u);
    case Type::Float:
      if (!std::isfinite(d.v.d)) return 0;
      // Casting a double outside the 64-bit range is undefined, so the limits stop a little short
      // of 2^63, about 9.223e18.
      if (d.v.d >= 9.2e18) return INT64_MAX;
      if (d.v.d <= -9.2e18) return INT64_MIN;
      return static_cast<std::int64_t>(d.v.d);
    default: return 0;
  }
}

// The view points into the document's string buffer, so copy it if it must outlive the document.
std::string_view JsonValue::GetString() const {
  if (!IsString()) return {};
  return doc_->Text(doc_->At(value_));
}

bool JsonValue::ReadBool(bool* out) const {
  if (!IsBool()) {
    TypeError("true or false");
    return false;
  }
  *out = GetBool();
  return true;
}

bool JsonValue::ReadString(std::string* out) const {
  if (!IsString()) {
    TypeError("a string");
    return false;
  }
  *out = std::string(GetString());
  return true;
}

bool JsonValue::ReadDouble(double* out) const {
  if (!IsNumber()) {
    TypeError("a number");
    return false;
  }
  *out = GetNumber();
  return true;
}

bool JsonValue::ReadFloat(float* out) const {
  double d = 0;
  // ReadDouble has already reported a wrong kind, so no second error is added here.
  if (!ReadDouble(&d)) return false;
  // Checked before narrowing, since casting a double beyond float range is undefined. 1e39 is a
  // valid double but fails here as "1e+39".
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", d);
    Error(std::string("the number ") + text + " is beyond float range");
    return false;
  }
  *out = static_cast<float>(d);
  return true;
}

bool JsonValue::ReadInt32(int* out) const {
  if (!IsNumber() || !IsInteger()) {
    TypeError("a whole number");
    return false;
  }
  // A double holds each 32-bit integer exactly, so the comparison is precise at both ends:
  // 2147483647 passes and 2147483648 does not.
  const double d = GetNumber();
  if (d < static_cast<double>(INT32_MIN) || d > static_cast<double>(INT32_MAX)) {
    Error("the number " + std::to_string(GetInt()) + " is beyond 32-bit range");
    return false;
  }
  *out = static_cast<int>(GetInt());
  return true;
}

std::size_t JsonValue::Size() const {
  if (!IsPresent()) return 0;
  const DocValue& d = doc_->At(value_);
  return (d.type == Type::Array || d.type == Type::Object) ? d.v.kids.count : 0;
}

// Builds a value that is not there but remembers where it was sought, so a later error can name
// the place. Callers pass either a key with index 0 or an array position plus one.
JsonValue JsonValue::Absent(std::string_view key, std::size_t index) const {
  JsonValue r(doc_, 0, errors_);
  r.present_ = false;
  r.absentParent_ = value_;
  r.absentIndex_ = index;
  // Short keys are copied into the value itself, so probing for optional members allocates
  // nothing. Longer ones are interned in the errors object, whose deque keeps their addresses
  // stable as it grows.
  if (key.size() <= sizeof(absentKey_)) {
    r.absentKeyLength_ = static_cast<std::uint8_t>(key.size());
    for (std::size_t i = 0; i < key.size(); ++i) r.absentKey_[i] = key[i];
  } else if (errors_) {
    r.longKey_ = errors_->Intern(key);
  }
  return r;
}

JsonValue JsonValue::At(std::size_t index) const {
  if ((!IsArray() && !IsObject()) || index >= Size()) return Absent({}, index + 1);
  return JsonValue(doc_, doc_->Child(doc_->At(value_), static_cast<std::uint32_t>(index)), errors_);
}

std::string_view JsonValue::KeyAt(std::size_t index) const {
  if (!IsObject() || index >= Size()) return {};
  return doc_->Key(doc_->At(doc_->Child(doc_->At(value_), static_cast<std::uint32_t>(index))));
}

// A linear search in file order. With duplicate names the first wins: {"a":1,"a":2} gives 1,
// though Size and ForEachMember still see both.
JsonValue JsonValue::Member(std::string_view key) const {
  if (IsObject()) {
    const DocValue& d = doc_->At(value_);
    for (std::uint32_t i = 0; i < d.v.kids.count; ++i) {
      std::uint32_t c = doc_->Child(d, i);
      if (doc_->Key(doc_->At(c)) == key) return JsonValue(doc_, c, errors_);
    }
  }
  return Absent(key, 0);
}

std::string JsonValue::PathString() const {
  if (!doc_) return "(top)";
  if (present_) return doc_->PathOf(value_);
  std::string base = doc_->PathOf(absentParent_);
  // Cleared so that a member missing from the top object reads "speed" and not "(top).speed".
  if (base == "(top)") base.clear();
  if (absentIndex_ > 0) return base + "[" + std::to_string(absentIndex_ - 1) + "]";
  std::string_view key = longKey_ ? std::string_view(*longKey_) : std::string_view(absentKey_, absentKeyLength_);
  return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string JsonValue::Where() const {
  const std::string file = errors_ ? errors_->file() : std::string();
  return (file.empty() ? std::string() : file + ": ") + PathString();
}

std::string JsonValue::Describe(std::string_view message) const { return Where() + ": " + std::string(message); }

// Without an errors object the message is dropped silently, as for a default-constructed value.
void JsonValue::Error(std::string_view message) const {
  if (errors_) errors_->AddError(Describe(message));
}

void JsonValue::TypeError(std::string_view expected) const {
  Error("expected " + std::string(expected) + ", got " + KindName());
}

// ---- JsonReader ----

JsonReader::JsonReader(std::string file) : JsonErrors(std::move(file)) {}
JsonReader::~JsonReader() = default;

// Uses a larger unit only when it divides evenly, so the limit is shown exactly: 4194304 gives "4
// MB", 2048 gives "2 KB" and 1536 gives "1536 bytes".
std::string JsonReader::SizeText(std::size_t bytes) {
  if (bytes >= 1024u * 1024u && bytes % (1024u * 1024u) == 0) return std::to_string(bytes / (1024u * 1024u)) + " MB";
  if (bytes >= 1024u && bytes % 1024u == 0) return std::to_string(bytes / 1024u) + " KB";
  return std::to_string(bytes) + " bytes";
}

// Errors add up over calls; a new parse does not clear earlier ones. A failure also discards the
// document from a previous success, so Root is then absent.
bool JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
  auto doc = std::make_unique<JsonDocument>();
  std::string why;
  if (!doc->Parse(text, limits, &why)) {
    doc_.reset();
    AddError((file().empty() ? std::string() : file() + ": ") + why);
    return false;
  }
  doc_ = std::move(doc);
  return true;
}

bool JsonReader::ReadFile(const std::string& fullPath, const JsonLimits& limits) {
  // Dropped before the checks, so a missing or unreadable file cannot leave the previous document
  // in place.
  doc_.reset();
  const std::string name = file().empty() ? fullPath : file();
  if (!Files::Exists(fullPath)) {
    AddError(name + ": no such file");
    return false;
  }
  // The size limit is passed on so that an oversized file is refused at reading; Parse checks the
  // same limit for text from elsewhere.
  auto text = Files::ReadText(fullPath, limits.maxBytes);
  if (!text) {
    AddError(name + ": cannot be read or is larger than " + SizeText(limits.maxBytes));
    return false;
  }
  return Parse(*text, limits);
}

JsonValue JsonReader::Root() {
  if (!doc_) return {};
  return JsonValue(doc_.get(), JsonDocument::kRoot, this);
}

JsonValue JsonReader::RootObject() {
  JsonValue root = Root();
  // With no document, the failed parse or read has already recorded its reason, so nothing is
  // added and the absent root is returned.
  if (doc_ && !root.IsObject()) {
    AddError((file().empty() ? std::string() : file() + ": ") + "expected a JSON object at the top, got " +
             root.KindName());
    // This empty value has no errors object, so further reads through it stay silent and the one
    // message above stands for them.
    return {};
  }
  return root;
}

}  // namespace engine
