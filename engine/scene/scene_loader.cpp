/*
 * Builds game objects from scene and prefab files by way of a tree of Nodes that hold detached
 * components. A Builder walks the JSON, expands each prefab include in place and gathers errors
 * and reference requests in its LoadContext instead of stopping at the first problem. References
 * are linked only after the whole tree stands, since a path may name an object that comes later in
 * the file. Commit then moves the components onto real objects and runs the callbacks left on the
 * nodes. Parsed prefab files are shared through a cache keyed by path.
 */
#include "engine/scene/scene_loader.h"

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/asset_names.h"
#include "engine/scene/data_reader.h"
#include "engine/physics/layers.h"
#include "engine/scene/load_context.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_file.h"

namespace engine {

// ---- prefab cache ----

namespace {

// A parsed prefab with the write time and size its file had. Both must still match for the entry
// to be used again.
struct CachedPrefab {
  std::shared_ptr<const SceneFile> file;
  std::filesystem::file_time_type stamp;
  std::uintmax_t size = 0;
};

// The map has no lock, so preparing scenes and prefabs must stay on one thread. Parsing a
// SceneFile does not come here.
std::unordered_map<std::string, CachedPrefab>& PrefabCache() {
  static std::unordered_map<std::string, CachedPrefab> cache;
  return cache;
}

// Callers check the name with IsValidPrefabName first, because it becomes part of a path here.
// Returns null and fills error when the file is missing or does not parse.
std::shared_ptr<const SceneFile> LoadPrefabFile(std::string_view name, std::string* error) {
  const std::string full = PrefabFilePath(name);
  const std::string display = "assets/" + PrefabDisplayPath(name);
  std::error_code ec;
  // Stamp and size are taken before the read. A file saved again in between is then stored under
  // its old stamp, and the next call reads it anew.
  auto stamp = std::filesystem::last_write_time(full, ec);
  // Skipped after a failure, because a successful second call would clear ec and hide the first
  // error.
  auto size = ec ? 0 : std::filesystem::file_size(full, ec);
  if (ec) {
    if (error) *error = display + ": no such file";
    return nullptr;
  }
  auto& cache = PrefabCache();
  if (auto it = cache.find(full); it != cache.end() && it->second.stamp == stamp && it->second.size == size)
    return it->second.file;
  auto file = SceneFile::Read(full, display, error);
  // Failed reads are not stored, so the next call tries again. Replacing an entry leaves callers
  // that still hold the old file undisturbed, as they share its ownership.
  if (file) cache[full] = {file, stamp, size};
  return file;
}

}  // namespace

void ClearPrefabCache() { PrefabCache().clear(); }

// ---- the blueprint ----

struct Blueprint::Node {
  // These values stand when the file leaves a key out. For an include, the values of the prefab's
  // root play that part, since ReadCommon writes only the keys that are present.
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  Vec3 position{};
  float rotation = 0;
  Vec3 scale{1, 1, 1};
  // Owned here until Commit moves them out. NodeTarget keeps raw pointers to them, which hold
  // because handing over a unique_ptr does not move the component itself.
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> children;
  // Callbacks waiting for this node's object, which does not exist before Commit. NodeTarget keeps
  // the address of this vector, so a Node must stay where it is; holding children by pointer
  // ensures that when their vector grows.
  std::vector<std::function<void(GameObject*)>> onCreated;
  GameObject* created = nullptr;

  // The first child of that name; large families get an index on first use.
  Node* Child(std::string_view childName) {
    // Up to 15 children are scanned in order, and from 16 on the map is used. Both ways give the
    // first of several children with the same name.
    if (children.size() < 16) {
      for (const auto& c : children)
        if (c->name == childName) return c.get();
      return nullptr;
    }
    if (indexed != children.size()) {
      // Children are only ever appended, so the index catches up with the new ones.
      for (; indexed < children.size(); ++indexed)
        firstByName.emplace(children[indexed]->name, children[indexed].get());  // keeps the first
    }
    auto it = firstByName.find(std::string(childName));
    return it == firstByName.end() ? nullptr : it->second;
  }
  // How many children are already in firstByName. If 20 are indexed and an include appends 3, the
  // next lookup adds only positions 20 to 22. A child must not be renamed, removed or reordered
  // once it is indexed.
  std::size_t indexed = 0;
  std::unordered_map<std::string, Node*> firstByName;
  // "A/B/C" below this node.
  Node* Descendant(std::string_view path) {
    // For "A/B" the first step finds child "A" and leaves "B", the second finds "B" and leaves
    // nothing. An empty path gives this node itself, and a missing step ends the walk with null.
    Node* at = this;
    while (at && !path.empty()) {
      std::size_t slash = path.find('/');
      at = at->Child(path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
  }
};

Blueprint::Blueprint() = default;
Blueprint::~Blueprint() = default;

namespace {

// A reference target inside the file being prepared. Its object does not exist yet, so WhenCreated
// queues the callback on the node and Commit runs it later.
class NodeTarget final : public RefTarget {
 public:
  NodeTarget(std::vector<Component*> comps, std::vector<std::function<void(GameObject*)>>* onCreated, std::string path)
      : comps_(std::move(comps)), onCreated_(onCreated), path_(std::move(path)) {}
  std::vector<Component*> Components() const override { return comps_; }
  void WhenCreated(std::function<void(GameObject*)> fn) override { onCreated_->push_back(std::move(fn)); }
  std::string Describe() const override { return path_; }

 private:
  std::vector<Component*> comps_;
  std::vector<std::function<void(GameObject*)>>* onCreated_;
  std::string path_;
};

// A reference target that already lives in the world. WhenCreated calls back at once, while the
// file is still being prepared, and components already marked destroyed are left out.
class WorldTarget final : public RefTarget {
 public:
  explicit WorldTarget(GameObject* go) : go_(go) {}
  std::vector<Component*> Components() const override {
    std::vector<Component*> out;
    for (const auto& c : go_->components())
      if (!c->IsDestroyed()) out.push_back(c.get());
    return out;
  }
  void WhenCreated(std::function<void(GameObject*)> fn) override { fn(go_); }
  std::string Describe() const override { return go_->Path(); }

 private:
  GameObject* go_;
};

// Reports each unknown key at its own value and goes on, so several misspelled keys show up in one
// load. The recorded error makes the whole file fail at the end.
bool CheckKeys(const DataReader& in, std::initializer_list<std::string_view> allowed, const char* what) {
  bool ok = true;
  in.ForEachMember([&](std::string_view key, const DataReader& v) {
    for (std::string_view a : allowed)
      if (a == key) return;
    v.Error("unknown key '" + std::string(key) + "' in " + what);
    ok = false;
  });
  return ok;
}

}  // namespace

struct Blueprint::Builder {
  Blueprint& bp;
  LoadContext ctx;
  std::vector<Node*> scopes;             // scope index -> its root node
  std::vector<std::string> prefabStack;  // for cycles
  bool tooMany = false;

  explicit Builder(Blueprint& b) : bp(b) {}

  // Counts before comparing: object 200000 passes and number 200001 is refused. Only the first
  // refusal is reported, and tooMany then stops the loops over children and root objects.
  bool Count(const DataReader& at) {
    if (++bp.objectCount_ > kMaxObjects) {
      if (!tooMany) at.Error("more than " + std::to_string(kMaxObjects) + " objects");
      tooMany = true;
      return false;
    }
    return true;
  }

  // Transform and identity keys shared by objects and prefab includes.
  void ReadCommon(const DataReader& in, Node& node) {
    if (DataReader v = in.Member("name"); v.IsPresent()) {
      if (v.IsString()) node.name = std::string(v.GetString());
      else v.TypeError("a name");
    }
    if (DataReader v = in.Member("active"); v.IsPresent()) FieldCodec<bool>::Read(v, node.active);
    if (DataReader v = in.Member("tag"); v.IsPresent()) FieldCodec<std::string>::Read(v, node.tag);
    if (DataReader v = in.Member("layer"); v.IsPresent()) {
      if (v.IsString()) {
        int layer = Layers::FromName(v.GetString());
        if (layer < 0) v.Error("unknown layer '" + std::string(v.GetString()) + "'");
        else node.layer = layer;
      } else if (v.IsInteger() && v.GetInt() >= 0 && v.GetInt() < kLayerCount) {
        node.layer = static_cast<int>(v.GetInt());
      } else {
        v.TypeError("a layer name or a number from 0 to 31");
      }
    }
    // Kept apart from the identity keys because an override may move an object but has no "name",
    // "tag" or "layer".
    ReadPlacement(in, node);
  }

  // "position", "rotation" and "scale" of an object, an include or an override.
  void ReadPlacement(const DataReader& in, Node& node) {
    if (DataReader v = in.Member("position"); v.IsPresent()) FieldCodec<Vec3>::Read(v, node.position);
    if (DataReader v = in.Member("rotation"); v.IsPresent()) FieldCodec<float>::Read(v, node.rotation);
    if (DataReader v = in.Member("scale"); v.IsPresent()) {
      // One number scales all three axes, so 2 gives {2, 2, 2}. Two numbers set x and y and put z
      // back to 1, so [2, 3] gives {2, 3, 1} even over a prefab whose z was 5.
      if (float s = 1; v.IsNumber()) {
        if (v.ReadFloat(&s)) node.scale = {s, s, s};
      } else if (v.IsArray() && v.Size() == 2) {
        Vec2 s = {node.scale.x, node.scale.y};
        FieldCodec<Vec2>::Read(v, s);
        node.scale = {s.x, s.y, 1};
      } else {
        FieldCodec<Vec3>::Read(v, node.scale);
      }
    }
  }

  void ReadChildren(const DataReader& in, Node& node, int depth) {
    DataReader children = in.Member("children");
    if (!children.IsPresent()) return;
    if (!children.IsArray()) return children.TypeError("an array of objects");
    // A child that cannot be built is left out and its siblings are still read, so their errors
    // are collected too.
    for (std::size_t i = 0; i < children.Size() && !tooMany; ++i)
      if (auto child = BuildObject(children.At(i), depth + 1)) node.children.push_back(std::move(child));
  }

  std::unique_ptr<Node> BuildObject(const DataReader& in, int depth) {
    if (!in.IsObject()) {
      in.TypeError("an object");
      return nullptr;
    }
    // Root objects have depth 0 and each level of children adds one, so depth 100 still passes. A
    // prefab's root takes the depth of its include, which makes nesting through prefabs count as
    // well.
    if (depth > kMaxObjectDepth) {
      in.Error("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
      return nullptr;
    }
    // Goes before Count because the prefab's root is counted when it is built; counting the
    // include too would count one object twice.
    if (in.Has("prefab")) return BuildPrefabInclude(in, depth);
    if (!Count(in)) return nullptr;
    CheckKeys(in, {"name", "active", "layer", "tag", "position", "rotation", "scale", "components", "children"},
              "an object");
    auto node = std::make_unique<Node>();
    ReadCommon(in, *node);
    ReadComponents(in, *node);
    ReadChildren(in, *node, depth);
    return node;
  }

  // An object's "components", appended to the ones the node already has.
  void ReadComponents(const DataReader& in, Node& node) {
    DataReader comps = in.Member("components");
    if (comps.IsPresent() && !comps.IsArray()) comps.TypeError("an array of components");
    for (std::size_t i = 0; i < comps.Size() && comps.IsArray(); ++i) {
      DataReader c = comps.At(i);
      // A bad component is reported and skipped, and the rest are still read. Nothing half built
      // reaches the world, because any recorded error stops the blueprint from being returned.
      if (!c.IsObject()) {
        c.TypeError("a component {\"type\", \"enabled\", \"fields\"}");
        continue;
      }
      CheckKeys(c, {"type", "enabled", "fields"}, "a component");
      DataReader type = c.Member("type");
      if (!type.IsString()) {
        type.TypeError("a component type name");
        continue;
      }
      const TypeInfo* info = Registry().Find(type.GetString());
      if (!info) {
        type.Error("unknown component type '" + std::string(type.GetString()) + "'");
        continue;
      }
      std::unique_ptr<Component> comp = info->Create();
      if (!comp) {
        type.Error("the factory of " + info->name() + " made nothing");
        continue;
      }
      bool enabled = true;
      if (DataReader e = c.Member("enabled"); e.IsPresent()) FieldCodec<bool>::Read(e, enabled);
      comp->SetEnabled(enabled);
      Registry().ReadFields(*info, *comp, c.Member("fields"));
      node.components.push_back(std::move(comp));
    }
  }

  std::unique_ptr<Node> BuildPrefabInclude(const DataReader& in, int depth) {
    CheckKeys(in,
              {"prefab", "name", "active", "layer", "tag", "position", "rotation", "scale", "overrides", "components",
               "children"},
              "a prefab include");
    DataReader nameValue = in.Member("prefab");
    if (!nameValue.IsString()) {
      nameValue.TypeError("a prefab name");
      return nullptr;
    }
    const std::string name(nameValue.GetString());
    if (!IsValidPrefabName(name)) {
      nameValue.Error("'" + name + "' is not a valid prefab name");
      return nullptr;
    }
    // The stack holds the prefabs now being expanded, not all that were ever used, so the same
    // prefab may be included many times side by side. If A includes B and B includes A, the stack
    // is A, B and the message reads "A -> B -> A".
    for (const std::string& open : prefabStack) {
      if (open == name) {
        std::string chain;
        for (const std::string& p : prefabStack) chain += p + " -> ";
        nameValue.Error("prefab cycle: " + chain + name);
        return nullptr;
      }
    }
    std::string error;
    auto file = LoadPrefabFile(name, &error);
    if (!file) {
      nameValue.Error("cannot include prefab '" + name + "': " + error);
      return nullptr;
    }
    std::unique_ptr<Node> node = BuildPrefabRoot(*file, name, depth);
    if (!node) return nullptr;
    // The include's own values, read in the including file's scope.
    ReadCommon(in, *node);
    ApplyOverrides(in.Member("overrides"), *node, name);
    ReadComponents(in, *node);
    ReadChildren(in, *node, depth);
    return node;
  }

  // Builds a prefab file's root object in a scope of its own.
  std::unique_ptr<Node> BuildPrefabRoot(const SceneFile& file, const std::string& name, int depth) {
    // Saved as a copy and put back below, so that what the including file says next is again
    // reported under its name and resolved in its scope.
    const std::string savedFile = ctx.file();
    const int savedScope = ctx.scope();
    const int scope = static_cast<int>(scopes.size());
    // Takes the slot before the root is built, because includes inside it add scopes of their own.
    // In a scene the holder is 0, the first include 1 and an include inside that one 2. A prefab
    // prepared on its own has scope 0.
    scopes.push_back(nullptr);
    ctx.SetFile(file.displayPath());
    ctx.SetScope(scope);
    prefabStack.push_back(name);
    DataReader root = file.Root(&ctx);
    std::unique_ptr<Node> node = BuildObject(root, depth);
    prefabStack.pop_back();
    // Written by index, since nested includes may have made the vector reallocate. It stays null
    // if the root could not be built.
    scopes[static_cast<std::size_t>(scope)] = node.get();
    ctx.SetFile(savedFile);
    ctx.SetScope(savedScope);
    return node;
  }

  // Applies the list in order to the finished prefab tree, so a later override of the same value
  // wins. Each entry may change the placement and active state of one object and the fields of one
  // of its components.
  void ApplyOverrides(const DataReader& list, Node& root, const std::string& prefabName) {
    if (!list.IsPresent()) return;
    if (!list.IsArray()) return list.TypeError("an array of overrides");
    for (std::size_t i = 0; i < list.Size(); ++i) {
      DataReader o = list.At(i);
      if (!o.IsObject()) {
        o.TypeError("an override {\"path\", \"type\", \"fields\"}");
        continue;
      }
      CheckKeys(o, {"path", "type", "index", "enabled", "active", "position", "rotation", "scale", "fields"},
                "an override");
      // With no path, an empty one or ".", the override goes to the prefab's root.
      Node* target = &root;
      if (DataReader p = o.Member("path"); p.IsPresent()) {
        if (!p.IsString()) {
          p.TypeError("a path inside the prefab");
          continue;
        }
        std::string_view path = p.GetString();
        if (!path.empty() && path != ".") target = root.Descendant(path);
        if (!target) {
          p.Error("prefab '" + prefabName + "' has no object '" + std::string(path) + "'");
          continue;
        }
      }
      if (DataReader a = o.Member("active"); a.IsPresent()) FieldCodec<bool>::Read(a, target->active);
      if (o.Has("position") || o.Has("rotation") || o.Has("scale")) ReadPlacement(o, *target);
      DataReader type = o.Member("type");
      if (!type.IsPresent()) {
        if (o.Has("fields") || o.Has("enabled")) type.Error("an override of fields names the component \"type\"");
        continue;
      }
      if (!type.IsString()) {
        type.TypeError("a component type name");
        continue;
      }
      const TypeInfo* info = Registry().Find(type.GetString());
      if (!info) {
        type.Error("unknown component type '" + std::string(type.GetString()) + "'");
        continue;
      }
      int index = 0;
      if (DataReader n = o.Member("index"); n.IsPresent()) FieldCodec<int>::Read(n, index);
      Component* comp = nullptr;
      int seen = 0;
      // Only components that match the type are counted. With index 1 the first match sees 0 == 1
      // and is passed over, and the second sees 1 == 1 and is taken. A negative index matches
      // nothing and ends in the error below.
      for (auto& c : target->components)
        if (info->IsInstance(c.get()) && seen++ == index) comp = c.get();
      if (!comp) {
        type.Error("'" + target->name + "' in prefab '" + prefabName + "' has no " + info->name() +
                   (index ? " number " + std::to_string(index) : std::string()));
        continue;
      }
      if (DataReader e = o.Member("enabled"); e.IsPresent()) {
        bool enabled = comp->enabled();
        FieldCodec<bool>::Read(e, enabled);
        comp->SetEnabled(enabled);
      }
      // Must be on only for this read. Left on, the ordinary fields read afterwards would be taken
      // for overrides.
      ctx.SetOverriding(true);
      Registry().ReadFields(*info, *comp, o.Member("fields"));
      ctx.SetOverriding(false);
    }
  }

  // ---- references ----

  GameObject* FindInWorld(std::string_view path) const {
    World* world = World::TryGet();
    if (!world) return nullptr;
    GameObject* go = world->FindByPath(path, true);
    if (!go) return nullptr;
    // A scene may only reach objects that outlive the scene it replaces.
    if (bp.mode_ == Mode::Scene && go->scene() != kPersistentScene) return nullptr;
    return go;
  }

  // Turns a path into a target, or null if nothing is there. A relative path starts at the root of
  // the file it was written in, so "Door" inside a prefab means that prefab's own Door. A leading
  // "/" skips the prefab's scope and starts at the top of the scene or of the world.
  std::unique_ptr<RefTarget> Resolve(int scope, std::string_view path) {
    auto nodeTarget = [&](Node* n, std::string_view p) -> std::unique_ptr<RefTarget> {
      std::vector<Component*> comps;
      for (auto& c : n->components) comps.push_back(c.get());
      return std::make_unique<NodeTarget>(std::move(comps), &n->onCreated, std::string(p));
    };
    const bool absolute = !path.empty() && path.front() == '/';
    if (absolute) path.remove_prefix(1);
    if (absolute || scope == 0) {
      if (bp.mode_ == Mode::Scene) {
        // The scene's own objects come before those in the world. The holder itself is ruled out,
        // because Commit makes no object for it and its callbacks would not run.
        if (Node* n = bp.top_->Descendant(path); n && n != bp.top_.get()) return nodeTarget(n, path);
      } else if (!absolute) {
        // A relative path in a prefab prepared on its own stays inside the prefab and does not
        // fall back to the world.
        Node* root = scopes.empty() ? nullptr : scopes[0];
        Node* n = (path == "." || !root) ? root : root->Descendant(path);
        if (n) return nodeTarget(n, path);
        return nullptr;
      }
      if (GameObject* go = FindInWorld(path)) return std::make_unique<WorldTarget>(go);
      return nullptr;
    }
    Node* root = scopes[static_cast<std::size_t>(scope)];
    // The prefab of this scope failed to build, which has already been reported.
    if (!root) return nullptr;
    Node* n = path == "." ? root : root->Descendant(path);
    return n ? nodeTarget(n, path) : nullptr;
  }

  // Runs once, after the whole tree is built. Cancelled requests are passed over without a lookup,
  // so a path that an override has replaced may name a missing object. An empty string from bind
  // means success.
  void ResolveAll() {
    for (auto& r : ctx.Requests()) {
      if (r.cancelled) continue;
      std::unique_ptr<RefTarget> target = Resolve(r.scope, r.path);
      if (!target) {
        ctx.AddError(LoadContext::Where(r.file, r.doc, r.value) + ": no object at '" + r.path + "'");
        continue;
      }
      std::string error = r.bind(*target);
      if (!error.empty()) ctx.AddError(LoadContext::Where(r.file, r.doc, r.value) + ": " + error);
    }
  }

  // Lists at most kMaxErrors messages and sums up the others in one last line. With three errors
  // above the limit it ends in "... and 3 more errors".
  void CollectErrors(std::vector<std::string>& errors) const {
    const auto& all = ctx.Errors();
    for (std::size_t i = 0; i < all.size() && i < LoadContext::kMaxErrors; ++i) errors.push_back(all[i]);
    if (ctx.ErrorCount() > LoadContext::kMaxErrors)
      errors.push_back("... and " + std::to_string(ctx.ErrorCount() - LoadContext::kMaxErrors) + " more errors");
  }
};

std::unique_ptr<Blueprint> Blueprint::PrepareScene(const SceneFile& file, std::vector<std::string>& errors) {
  std::unique_ptr<Blueprint> bp(new Blueprint());
  bp->mode_ = Mode::Scene;
  bp->top_ = std::make_unique<Node>();
  Builder b(*bp);
  b.ctx.SetFile(file.displayPath());
  // Scope 0 is the holder of the root objects, so paths written in the scene file start with a
  // root object's name. The holder is not counted as an object.
  b.scopes.push_back(bp->top_.get());
  DataReader top = file.Root(&b.ctx);
  CheckKeys(top, {"objects"}, "a scene file");
  DataReader objects = top.Member("objects");
  if (!objects.IsArray()) {
    objects.TypeError("an array of objects");
  } else {
    for (std::size_t i = 0; i < objects.Size() && !b.tooMany; ++i)
      if (auto n = b.BuildObject(objects.At(i), 0)) bp->top_->children.push_back(std::move(n));
  }
  b.ResolveAll();
  // Checked only here, so errors from reading and from linking are reported together.
  if (b.ctx.HasErrors()) {
    b.CollectErrors(errors);
    return nullptr;
  }
  return bp;
}

std::unique_ptr<Blueprint> Blueprint::PreparePrefab(std::string_view name, std::vector<std::string>& errors) {
  if (!IsValidPrefabName(name)) {
    errors.push_back("'" + std::string(name) + "' is not a valid prefab name");
    return nullptr;
  }
  std::string error;
  auto file = LoadPrefabFile(name, &error);
  if (!file) {
    errors.push_back(error);
    return nullptr;
  }
  std::unique_ptr<Blueprint> bp(new Blueprint());
  bp->mode_ = Mode::Prefab;
  Builder b(*bp);
  // Going through BuildPrefabRoot also puts this prefab on the stack, so a prefab that includes
  // itself is caught.
  bp->top_ = b.BuildPrefabRoot(*file, std::string(name), 0);
  b.ResolveAll();
  if (b.ctx.HasErrors() || !bp->top_) {
    b.CollectErrors(errors);
    if (errors.empty()) errors.push_back(file->displayPath() + ": no object");
    return nullptr;
  }
  return bp;
}

// Call it before Commit; afterwards the nodes have no components left to visit. Parents come
// before their children.
void Blueprint::VisitComponents(const std::function<void(Component&, Vec3, bool)>& visit) const {
  std::function<void(const Node&, Vec3, bool)> walk = [&](const Node& n, Vec3 scale, bool active) {
    // Scales multiply axis by axis down the tree: a parent at 2 and a child at 0.5 give 1. One
    // inactive ancestor makes everything below it count as inactive.
    scale = Vec3::Scale(scale, n.scale);
    active = active && n.active;
    for (const auto& c : n.components) visit(*c, scale, active);
    for (const auto& child : n.children) walk(*child, scale, active);
  };
  if (top_) walk(*top_, {1, 1, 1}, true);
}

std::vector<GameObject*> Blueprint::Commit(Transform* parent) {
  std::vector<GameObject*> roots;
  // A second call gives an empty list, because the first one has moved the components away.
  if (committed_ || !top_) return roots;
  committed_ = true;
  std::vector<Node*> made;
  std::function<GameObject*(Node&, Transform*)> create = [&](Node& n, Transform* under) {
    GameObject* go = GameObject::Create(n.name, under);
    go->tag = n.tag;
    go->layer = n.layer;
    Transform* t = go->transform();
    t->SetLocalPosition(n.position);
    t->SetLocalRotation(n.rotation);
    t->SetLocalScale(n.scale);
    // Done before components are attached and children are made, so nothing is added to an object
    // that only later turns inactive.
    if (!n.active) go->SetActive(false);
    for (auto& c : n.components) go->AttachComponent(std::move(c));
    n.components.clear();
    n.created = go;
    made.push_back(&n);
    for (auto& child : n.children) create(*child, t);
    return go;
  };
  if (mode_ == Mode::Scene) {
    // The holder is skipped and its children become the roots. A prefab has exactly one root, top_
    // itself.
    for (auto& n : top_->children) roots.push_back(create(*n, parent));
  } else {
    roots.push_back(create(*top_, parent));
  }
  // Object references. A field read again by a prefab override dropped its older requests.
  for (Node* n : made)
    for (auto& fn : n->onCreated) fn(n->created);
  return roots;
}

}  // namespace engine
