#pragma once
// Writes values in the scene-file format (JSON text), for debug dumps of live objects. Field
// codecs may give a Write function (see field_codec.h); fields whose codec has none are left out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataWriter {
 public:
  void Null();
  void Bool(bool b);
  void Number(double d);
  void Int(std::int64_t i);
  void String(std::string_view s);
  void BeginArray();
  void EndArray();
  void BeginObject();
  void Key(std::string_view key);  // inside an object, before its value
  void EndObject();

  const std::string& str() const { return out_; }

 private:
  void BeforeValue();
  std::string out_;
  // One entry per open container: true once it has a member.
  std::vector<bool> hasItems_;
  bool afterKey_ = false;
};

}  // namespace engine
