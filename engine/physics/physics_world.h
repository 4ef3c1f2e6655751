#pragma once
// The 2D physics of one engine: every enabled collider and body, stepped once per fixed step
// (FrameStage::Physics, right after FixedUpdate), and the queries game code makes.
//
// A step: bodies move (dynamic ones are swept against solids and pushed out), then every pair of
// overlapping colliders whose layers collide is found with a sort-and-sweep over their bounds,
// then the components of both objects hear, in this order for each pair:
//   triggers  (at least one of the two is a trigger; no body needed on either side)
//             OnTriggerEnter2D on the first step of an overlap, OnTriggerStay2D on each later
//             step, OnTriggerExit2D on the first step without it;
//   solids    (neither is a trigger, at least one has a body)
//             OnCollisionEnter2D / Stay / Exit with the contact points and velocities.
// A collider that is disabled, destroyed or whose object is deactivated ends its overlaps at once:
// the other side hears the exit right away, and so does its own object while it is still active.
// Callbacks go to every live component of the collider's object (and of its body's object when
// that is another one), enabled or not, but never to a destroyed component or an inactive object.
//
// Point and overlap queries see triggers and solids. "Topmost" is what is drawn on top: by the
// sorting layer, then the sorting order of the first Drawable on the collider's object or its
// children (a collider without one counts as layer 0, order 0), then the nearer to the camera
// (smaller world z), then the later created collider. A key installed with SetDrawOrderKey is
// compared before all of these.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public EngineService {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  // The running engine's physics (made on first use); null when no engine runs.
  static PhysicsWorld* Current();

  Vec2 gravity{0, -9.81f};

  // The collision matrix: by default every layer meets every layer.
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // Queries. Colliders whose object's layer is not in the mask are skipped.
  Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);  // top first
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers);
  std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0, LayerMask mask = kAllLayers);
  // The first collider along a ray (direction need not be unit length; zero hits nothing), and
  // every one it meets, nearest first. Triggers count.
  RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f, LayerMask mask = kAllLayers);
  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = 1e30f,
                                       LayerMask mask = kAllLayers);
  // Higher is on top; compared before the sorting layer and order.
  void SetDrawOrderKey(std::function<float(const Collider2D&)> key) { drawOrder_ = std::move(key); }

  // One fixed step of dt seconds (the engine calls it; tests and benches may too).
  void Step(float dt);

  std::size_t ColliderCount() const { return colliders_.size(); }
  std::size_t BodyCount() const { return bodies_.size(); }
  std::size_t OverlapCount() const { return pairs_.size(); }

  // Collider and body plumbing.
  void Register(Collider2D* c);
  void Unregister(Collider2D* c, bool notify);
  void Register(Rigidbody2D* b);
  void Unregister(Rigidbody2D* b);

 private:
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    std::uint32_t serialA, serialB;
    bool trigger;
    bool fresh;         // entered this step
    unsigned stamp;     // last step that saw the overlap
    Manifold manifold;  // normal from a to b
  };
  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    Pair pair;
  };

  static std::uint64_t Key(const Collider2D* a, const Collider2D* b);
  void Touch(Collider2D* a, Collider2D* b, bool trigger, const Manifold& m);
  void MoveBody(Rigidbody2D* body, float dt, const std::vector<Collider2D*>& own,
                const std::vector<Collider2D*>& solids);
  void Dispatch(const Event& e);
  bool Live(const Collider2D* c, std::uint32_t serial) const;
  std::vector<Collider2D*> SortTopFirst(std::vector<Collider2D*> hits) const;
  std::vector<Collider2D*> QueryShape(const WorldShape& shape, LayerMask mask);

  Engine& engine_;
  HookId hook_ = 0;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::unordered_map<std::uint32_t, Collider2D*> bySerial_;
  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::uint32_t matrix_[kLayerCount];
  std::function<float(const Collider2D&)> drawOrder_;
  unsigned stamp_ = 0;
  bool attachDirty_ = true;

  // Scratch reused by every step.
  struct SweepEntry {
    float minX, maxX, minY, maxY;
    Collider2D* c;
  };
  std::vector<Collider2D*> active_;
  std::vector<Collider2D*> solids_, own_;
  std::vector<Rigidbody2D*> stepBodies_;
  std::vector<SweepEntry> sweep_;
  std::vector<Event> events_;
};

// Shorthands for game code.
namespace Physics2D {
Collider2D* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = kAllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = kAllLayers);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0, LayerMask mask = kAllLayers);
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e30f, LayerMask mask = kAllLayers);
}  // namespace Physics2D

}  // namespace engine
