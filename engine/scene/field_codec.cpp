/*
 * Converts vectors, colours, enum values and references between scene files and memory. The
 * vector, colour and enum readers collect into locals and assign only once the whole value is
 * good, so a bad one leaves the field as it was. Object references take two steps: Read queues the
 * path on the LoadContext, and the binder fills the field once the target object has been created.
 */
#include "engine/scene/field_codec.h"

#include "engine/object/game_object.h"
#include "engine/scene/registry.h"

namespace engine {

namespace {

// Reads an array of `min`..`max` numbers into out; false (with an error) otherwise.
bool ReadNumbers(const DataReader& in, std::size_t min, std::size_t max, float* out, const char* what) {
  // The upper bound also protects out, which callers size to exactly max floats.
  if (!in.IsArray() || in.Size() < min || in.Size() > max) {
    in.TypeError(what);
    return false;
  }
  for (std::size_t i = 0; i < in.Size(); ++i) {
    if (!in.At(i).ReadFloat(&out[i])) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void FieldCodec<Vec2>::Read(const DataReader& in, Vec2& out) {
  float v[2] = {0, 0};
  if (ReadNumbers(in, 2, 2, v, "[x, y]")) out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const DataReader& in, Vec3& out) {
  float v[3] = {0, 0, 0};
  // With only [x, y] given, z becomes 0 rather than keeping its former value.
  if (ReadNumbers(in, 2, 3, v, "[x, y] or [x, y, z]")) out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::Read(const DataReader& in, Color& out) {
  if (in.IsString()) {
    std::string_view s = in.GetString();
    // Checking the length first makes s[0] valid and guarantees that every channel has both its
    // digits.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      return in.Error("expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + std::string(s) + "\"");
    float c[4] = {1, 1, 1, 1};
    // Each pass reads one pair of digits. In "#FF8000", i = 1 reads "80", which is 8 * 16 + 0 =
    // 128, or about 0.502. Seven characters give three passes, so alpha stays 1; nine give a
    // fourth that sets it.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return in.Error("'" + std::string(s) + "' is not a hex colour");
      c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  // Starting from 1 makes a three-number colour opaque.
  float v[4] = {1, 1, 1, 1};
  if (!ReadNumbers(in, 3, 4, v, "a colour [r, g, b(, a)] or \"#RRGGBB(AA)\"")) return;
  for (std::size_t i = 0; i < in.Size(); ++i) {
    if (v[i] < 0 || v[i] > 1) return in.At(i).Error("colour channels go from 0 to 1");
  }
  out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Vec2>::Write(const Vec2& v, DataWriter& w) {
  w.BeginArray();
  w.Number(v.x);
  w.Number(v.y);
  w.EndArray();
}

void FieldCodec<Vec3>::Write(const Vec3& v, DataWriter& w) {
  w.BeginArray();
  w.Number(v.x);
  w.Number(v.y);
  w.Number(v.z);
  w.EndArray();
}

void FieldCodec<Color>::Write(const Color& c, DataWriter& w) {
  w.BeginArray();
  w.Number(c.r);
  w.Number(c.g);
  w.Number(c.b);
  w.Number(c.a);
  w.EndArray();
}

// Falls back to the plain number when the type is not registered or no name has this value.
// ReadName accepts names only, so such a number cannot be read back. If several names share a
// value, the first in the table is written.
void EnumNames::WriteName(DataWriter& w, std::type_index type, std::int64_t value) {
  if (const Table* t = Find(type))
    for (const auto& [n, v] : t->values)
      if (v == value) return w.String(n);
  w.Int(value);
}

// Being a local static, the map is built on the first call, so registration does not depend on the
// order in which globals are initialised.
std::unordered_map<std::type_index, EnumNames::Table>& EnumNames::Tables() {
  static std::unordered_map<std::type_index, Table> tables;
  return tables;
}

bool EnumNames::ReadName(const DataReader& in, std::type_index type, std::int64_t& out) {
  const Table* t = Find(type);
  if (!t) {
    in.Error("this enum type is not registered");
    return false;
  }
  if (!in.IsString()) {
    in.TypeError("a name of " + t->typeName);
    return false;
  }
  std::string_view name = in.GetString();
  for (const auto& [n, v] : t->values) {
    if (n == name) {
      out = v;
      return true;
    }
  }
  std::string names;
  for (const auto& [n, v] : t->values) names += (names.empty() ? "" : ", ") + n;
  in.Error("unknown " + t->typeName + " '" + std::string(name) + "' (one of: " + names + ")");
  return false;
}

namespace scene_detail {

// True means there is a path to look up. Null and "" return false without an error, as they stand
// for no reference; a value of the wrong kind or an unregistered type name returns false after
// reporting one.
bool ReadRefPath(const DataReader& in, std::string& path, std::string& typeName, bool allowType) {
  if (in.IsNull()) return false;
  if (in.IsString()) {
    path = std::string(in.GetString());
    return !path.empty();
  }
  if (allowType && in.IsObject()) {
    DataReader p = in.Member("path");
    if (!p.IsString()) {
      p.TypeError("an object path");
      return false;
    }
    path = std::string(p.GetString());
    DataReader t = in.Member("type");
    if (t.IsPresent()) {
      if (!t.IsString()) {
        t.TypeError("a component type name");
        return false;
      }
      typeName = std::string(t.GetString());
      if (!IsRegisteredTypeName(typeName)) {
        t.Error("unknown component type '" + typeName + "'");
        return false;
      }
    }
    // An unknown key, such as a misspelt "type", is reported but does not change the result, so
    // the path is still returned.
    in.ForEachMember([&](std::string_view key, const DataReader& v) {
      if (key != "path" && key != "type") v.Error("unknown key '" + std::string(key) + "' in a reference");
    });
    return !path.empty();
  }
  in.TypeError(allowType ? "an object path or {\"path\", \"type\"}" : "an object path");
  return false;
}

void WriteObjectRef(const GameObject* go, DataWriter& w) {
  if (!go) return w.Null();
  w.String(go->Path());
}

void WriteComponentRef(const Component* c, DataWriter& w) {
  if (!c || !c->gameObject()) return w.Null();
  const TypeInfo* info = Registry().Find(*c);
  // A component whose type is not registered has no name to write, so only its object's path is
  // given.
  if (!info) return w.String(c->gameObject()->Path());
  w.BeginObject();
  w.Key("path");
  w.String(c->gameObject()->Path());
  w.Key("type");
  w.String(info->name());
  w.EndObject();
}

}  // namespace scene_detail

void FieldCodec<Ref<GameObject>>::Read(const DataReader& in, Ref<GameObject>& out) {
  std::string path, typeName;
  // Clearing first means that null, "" or a bad value leaves the reference empty instead of
  // pointing at an earlier target.
  out.Reset();
  if (!scene_detail::ReadRefPath(in, path, typeName, false) || !in.context()) return;
  // The binder writes through this address later, so the object holding the field must neither
  // move nor be destroyed before the request is bound.
  Ref<GameObject>* slot = &out;
  in.context()->RequestRef(in, path, [slot](RefTarget& target) -> std::string {
    target.WhenCreated([slot](GameObject* go) { *slot = Ref<GameObject>(go); });
    return {};
  });
}

// A reference to an object that was cloned too is switched to the clone. One that the map does not
// know keeps its original target, and an empty reference stays empty.
void FieldCodec<Ref<GameObject>>::Remap(Ref<GameObject>& ref, const CloneMap& map) {
  if (GameObject* go = ref.Get())
    if (GameObject* clone = map.Find(go)) ref = Ref<GameObject>(clone);
}

}  // namespace engine
