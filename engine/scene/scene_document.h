#pragma once
// The parsed form of a scene or prefab file: every value in one flat array, strings in one
// buffer, each container's children in one contiguous run. Built from the JSON library's event
// parser, so a large scene costs a handful of allocations instead of one per value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::uint32_t kNoParent = 0xffffffffu;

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

class SceneDocument {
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

  // Parses text; on failure returns false with a reason in *error.
  bool Parse(std::string_view text, int maxDepth, std::string* error);

 private:
  friend struct DocumentBuilder;
  std::vector<DocValue> values_;
  std::vector<std::uint32_t> children_;
  std::string strings_;
};

}  // namespace engine
