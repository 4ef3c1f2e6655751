/*
 * Parses JSON text into flat arrays of values, child indices and string bytes that refer to each
 * other by index and offset. Parse clears the arrays and runs the library's event parser over a
 * DocumentBuilder, which appends to them as events arrive. Each value records its parent, and
 * PathOf and IndexInParent follow those links to name a value's place in the file.
 */
#include "engine/scene/scene_document.h"

#include <nlohmann/json.hpp>

namespace engine {

// Receives the JSON library's parse events and lays the values out flat.
struct DocumentBuilder {
  using json = nlohmann::json;
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  SceneDocument& doc;
  int maxDepth;
  std::string error;
  struct Open {
    std::uint32_t value;
    std::size_t firstPending;
  };
  // The containers still being read, outermost first. Each notes where its own children start in
  // pending.
  std::vector<Open> open;
  std::vector<std::uint32_t> pending;  // children of the open containers, innermost last
  std::uint32_t keyOffset = 0, keyLength = 0;

  std::uint32_t Store(const std::string& s) {
    auto offset = static_cast<std::uint32_t>(doc.strings_.size());
    doc.strings_ += s;
    return offset;
  }
  // Takes the key left by the last key event and clears it, so that array elements carry none. The
  // returned reference lasts only until the next Add, which may move values_.
  DocValue& Add(DocValue::Type type) {
    DocValue d;
    d.type = type;
    d.keyOffset = keyOffset;
    d.keyLength = keyLength;
    d.parent = open.empty() ? kNoParent : open.back().value;
    keyOffset = keyLength = 0;
    const auto index = static_cast<std::uint32_t>(doc.values_.size());
    if (!open.empty()) pending.push_back(index);
    doc.values_.push_back(d);
    return doc.values_.back();
  }
  bool Begin(DocValue::Type type) {
    // With maxDepth 2, [[1]] parses and [[[1]]] stops at the third bracket. Returning false ends
    // the parse without a parse_error event, so this message is the one Parse reports.
    if (static_cast<int>(open.size()) >= maxDepth) {
      error = "nested deeper than " + std::to_string(maxDepth) + " levels";
      return false;
    }
    // Added before it is opened, so the container becomes a child of the enclosing one and not of
    // itself.
    Add(type);
    open.push_back({static_cast<std::uint32_t>(doc.values_.size() - 1), pending.size()});
    return true;
  }
  // Moves the container's children from pending to one contiguous run in children_. For [1,[2,3]]
  // the values are numbered 0 to 4 in reading order; the inner array closes first and stores 3,4
  // with first 0, then the outer one stores 1,2 with first 2.
  bool End() {
    Open o = open.back();
    open.pop_back();
    DocValue& d = doc.values_[o.value];
    d.v.kids.first = static_cast<std::uint32_t>(doc.children_.size());
    d.v.kids.count = static_cast<std::uint32_t>(pending.size() - o.firstPending);
    doc.children_.insert(doc.children_.end(), pending.begin() + static_cast<std::ptrdiff_t>(o.firstPending), pending.end());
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
  bool number_integer(number_integer_t i) {
    Add(DocValue::Type::Int).v.i = i;
    return true;
  }
  // The parser reports integers without a minus sign here and negative ones to number_integer, so
  // 5 becomes Uint and -5 becomes Int.
  bool number_unsigned(number_unsigned_t u) {
    Add(DocValue::Type::Uint).v.u = u;
    return true;
  }
  bool number_float(number_float_t f, const string_t&) {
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
  // The event interface requires this handler, though JSON text has no binary values.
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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
    std::string what = ex.what();
    // Library messages open with a tag such as "[json.exception.parse_error.101] "; only the text
    // after it is kept.
    if (auto close = what.find("] "); what.rfind("[json", 0) == 0 && close != std::string::npos)
      what = what.substr(close + 2);
    error = "malformed JSON: " + what;
    return false;
  }
};

// Scans the siblings, so the cost grows with the position. The top value gives 0, as a first child
// does.
std::size_t SceneDocument::IndexInParent(std::uint32_t value) const {
  const DocValue& d = values_[value];
  if (d.parent == kNoParent) return 0;
  const DocValue& p = values_[d.parent];
  for (std::uint32_t i = 0; i < p.v.kids.count; ++i)
    if (Child(p, i) == value) return i;
  return 0;
}

// Collects the links from the value upwards, then prints them from the top down: array elements as
// [index], members as keys joined by dots, for example objects[2].name.
std::string SceneDocument::PathOf(std::uint32_t value) const {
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

bool SceneDocument::Parse(std::string_view text, int maxDepth, std::string* error) {
  values_.clear();
  children_.clear();
  strings_.clear();
  // Rough guesses from the text length that save regrowing; the arrays still grow past them when
  // needed.
  values_.reserve(text.size() / 8 + 1);
  children_.reserve(text.size() / 8 + 1);
  strings_.reserve(text.size() / 2 + 1);
  DocumentBuilder b{*this, maxDepth, {}, {}, {}};
  bool ok = false;
  try {
    ok = nlohmann::json::sax_parse(text.begin(), text.end(), &b);
  } catch (const std::exception& e) {
    b.error = std::string("malformed JSON: ") + e.what();
    ok = false;
  }
  if (!ok || values_.empty()) {
    if (error) *error = b.error.empty() ? std::string("malformed JSON") : b.error;
    return false;
  }
  return true;
}

}  // namespace engine
