/*
 * Runs the 2D physics of an engine: a hook on the Physics frame stage calls Step with the fixed
 * delta time. A step collects the active colliders, attaches them to their bodies, moves the
 * bodies, pushing dynamic ones out of solids, then sweeps for overlaps. Both the moving and the
 * sweep record contacts in pairs_, stamped with the step number; comparing stamps turns them into
 * enter, stay and exit events, dispatched last. Colliders and bodies are held as raw pointers, so
 * they must unregister before they go. Queries read the registered colliders directly and can run
 * between steps.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/drawable.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  std::fill(std::begin(matrix_), std::end(matrix_), 0xffffffffu);
  hook_ = engine_.AddHook(FrameStage::Physics, [this] { Step(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(hook_);
  // Colliders can outlive the world; a cleared flag makes their OnDisable and destructor return
  // early instead of calling back into it.
  for (Collider2D* c : colliders_) {
    c->registered_ = false;
    c->body_ = nullptr;
  }
  for (Rigidbody2D* b : bodies_) b->registered_ = false;
}

PhysicsWorld* PhysicsWorld::Current() {
  Engine* e = Engine::TryGet();
  return e ? &e->Service<PhysicsWorld>() : nullptr;
}

// ---- layers ----

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
    Log::Error("[PhysicsWorld] layer pair " + std::to_string(a) + ", " + std::to_string(b) + " is out of range 0..31");
    return;
  }
  if (collide) {
    matrix_[a] |= 1u << b;
    matrix_[b] |= 1u << a;
  } else {
    matrix_[a] &= ~(1u << b);
    matrix_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (matrix_[a] >> b) & 1u;
}

// ---- registration ----

void PhysicsWorld::Register(Collider2D* c) {
  if (c->registered_) return;
  c->registered_ = true;
  c->worldValid_ = false;
  colliders_.push_back(c);
  bySerial_[c->serial_] = c;
  attachDirty_ = true;
}

// Removes the collider and ends its pairs. With notify, both sides get an exit callback at once
// instead of at the next step; the collider's destructor passes false because the derived part is
// already gone by then.
void PhysicsWorld::Unregister(Collider2D* c, bool notify) {
  if (!c->registered_) return;
  c->registered_ = false;
  std::erase(colliders_, c);
  std::erase(active_, c);
  bySerial_.erase(c->serial_);
  std::vector<Pair> ended;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.a == c || it->second.b == c) {
      ended.push_back(it->second);
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
  if (notify) {
    // The collider is gone from the registry; let Dispatch still reach it for this last call.
    bySerial_[c->serial_] = c;
    for (const Pair& p : ended) Dispatch(Event{Event::Exit, p});
    bySerial_.erase(c->serial_);
  }
  // Cleared after the dispatch, which uses body_ to reach the body's object and velocity.
  c->body_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody2D* b) {
  if (b->registered_) return;
  b->registered_ = true;
  bodies_.push_back(b);
  attachDirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody2D* b) {
  if (!b->registered_) return;
  b->registered_ = false;
  std::erase(bodies_, b);
  for (Collider2D* c : colliders_)
    if (c->body_ == b) c->body_ = nullptr;
  attachDirty_ = true;
}

// ---- the step ----

std::uint64_t PhysicsWorld::Key(const Collider2D* a, const Collider2D* b) {
  // The smaller serial goes in the high half, so the order of the arguments does not matter:
  // serials 7 and 3 give (3 << 32) | 7 either way.
  std::uint64_t x = a->serial_, y = b->serial_;
  if (x > y) std::swap(x, y);
  return (x << 32) | y;
}

// Records a contact for this step, from MoveBody or the sweep, and may run several times for one
// pair. m.normal points from a to b; the stored normal points from p.a to p.b, hence the flip when
// the arguments come the other way round.
void PhysicsWorld::Touch(Collider2D* a, Collider2D* b, bool trigger, const Manifold& m) {
  auto [it, inserted] = pairs_.try_emplace(Key(a, b));
  Pair& p = it->second;
  if (inserted) {
    p.a = a;
    p.b = b;
    p.serialA = a->serial_;
    p.serialB = b->serial_;
    p.fresh = true;
  } else if (p.stamp != stamp_) {
    // Seen in an earlier step, so this is a stay. A repeated touch within the step that created
    // the pair skips this and leaves it fresh.
    p.fresh = false;
  }
  p.trigger = trigger;
  p.stamp = stamp_;
  if (p.a == a) {
    p.manifold = m;
  } else {
    p.manifold = m;
    p.manifold.normal = -m.normal;
  }
}

// Integrates one body and moves it. own holds its solid colliders, solids those that are static or
// on a kinematic body. Only a dynamic body with both lists non-empty is swept and pushed out;
// otherwise the position is set directly.
void PhysicsWorld::MoveBody(Rigidbody2D* body, float dt, const std::vector<Collider2D*>& own,
                            const std::vector<Collider2D*>& solids) {
  Transform* t = body->transform();
  const Vec3 start = t->position();
  const float invMass = 1.0f / (body->mass > 0 ? body->mass : 1.0f);
  Vec2 delta;
  if (body->bodyType == BodyType::Dynamic) {
    body->velocity += (gravity * body->gravityScale + body->pendingForce_ * invMass) * dt;
    // Dividing instead of subtracting means strong drag slows the body without turning it round:
    // drag 50 at dt 0.02 halves the velocity.
    if (body->drag > 0) body->velocity *= 1.0f / (1.0f + body->drag * dt);
  } else {
    body->velocity += body->pendingForce_ * invMass * dt;
  }
  body->pendingForce_ = {};
  if (body->hasMoveTarget_) {
    delta = body->moveTarget_ - start.xy();
    body->hasMoveTarget_ = false;
  } else {
    delta = body->velocity * dt;
  }
  if (body->bodyType == BodyType::Kinematic || own.empty() || solids.empty()) {
    if (delta.x != 0 || delta.y != 0) t->SetPosition(Vec3{start.xy() + delta, start.z});
    return;
  }

  // Sweep in steps no longer than a quarter of the body's smallest collider, so a fast body
  // cannot jump over a thin wall.
  float extent = 1e30f;
  for (Collider2D* c : own) {
    const Aabb& b = c->bounds();
    extent = std::min({extent, b.max.x - b.min.x, b.max.y - b.min.y});
  }
  const float stepLen = std::max(extent * 0.25f, 1e-4f);
  // With a smallest side of 1 and a move of 2, stepLen is 0.25 and the move is cut into 8 steps.
  // The count is kept between 1 and 64 to bound the work.
  const int steps = std::clamp(static_cast<int>(std::ceil(delta.Length() / stepLen)), 1, 64);
  const Vec2 part = delta / static_cast<float>(steps);
  Vec2 pos = start.xy();
  for (int s = 0; s < steps; ++s) {
    pos += part;
    t->SetPosition(Vec3{pos, start.z});
    // Being pushed out of one solid can press the body into another, so up to four passes are
    // made, ending early once nothing overlaps.
    for (int iter = 0; iter < 4; ++iter) {
      bool pushed = false;
      for (Collider2D* c : own) {
        for (Collider2D* solid : solids) {
          if (solid->body_ == body || !LayersCollide(c->layer(), solid->layer())) continue;
          Manifold m;
          if (!Overlap(solid->worldShape(), c->worldShape(), &m)) continue;
          pos += m.normal * m.depth;  // the normal points from the solid to us
          // Written back at once, since c->worldShape() reads the transform for the next test.
          t->SetPosition(Vec3{pos, start.z});
          // Removes only the part of the velocity that goes into the surface: (3, -2) against
          // normal (0, 1) becomes (3, 0), so the body slides.
          float into = Vec2::Dot(body->velocity, m.normal);
          if (into < 0) body->velocity -= m.normal * into;
          // Recorded here because the push may leave nothing for the sweep in Step to find.
          Touch(solid, c, false, m);
          pushed = true;
        }
      }
      if (!pushed) break;
    }
  }
}

void PhysicsWorld::Step(float dt) {
  // Pairs not touched with this stamp by the end of the step have ended.
  ++stamp_;
  active_.clear();
  for (Collider2D* c : colliders_)
    if (c->isActiveAndEnabled() && c->transform()) active_.push_back(c);

  if (attachDirty_) {
    for (Collider2D* c : active_) {
      Rigidbody2D* b = c->gameObject()->GetComponentInParent<Rigidbody2D>();
      c->body_ = b && b->registered_ ? b : nullptr;
    }
    attachDirty_ = false;
  }

  // Bodies.
  if (!bodies_.empty()) {
    // Only solid colliders that are static or on a kinematic body push back, so two dynamic bodies
    // get contact events but do not separate each other.
    solids_.clear();
    for (Collider2D* c : active_)
      if (!c->isTrigger && (!c->body_ || c->body_->isKinematic())) solids_.push_back(c);
    stepBodies_ = bodies_;
    for (Rigidbody2D* b : stepBodies_) {
      if (!b->registered_ || !b->isActiveAndEnabled()) continue;
      own_.clear();
      for (Collider2D* c : active_)
        if (c->body_ == b && !c->isTrigger) own_.push_back(c);
      MoveBody(b, dt, own_, solids_);
    }
  }

  // Overlaps: sort and sweep along x.
  sweep_.clear();
  // bounds() refreshes each world shape after the bodies have moved, which is why the overlap test
  // below can read world_ directly.
  for (Collider2D* c : active_) {
    const Aabb& b = c->bounds();
    sweep_.push_back({b.min.x, b.max.x, b.min.y, b.max.y, c});
  }
  std::sort(sweep_.begin(), sweep_.end(), [](const SweepEntry& a, const SweepEntry& b) { return a.minX < b.minX; });
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const SweepEntry& ea = sweep_[i];
    // Entries are sorted by minX, so the first one starting beyond ea.maxX ends the search: for a
    // span of 0 to 2, a start at 1.5 is tested and one at 3 stops the loop.
    for (std::size_t j = i + 1; j < sweep_.size() && sweep_[j].minX <= ea.maxX; ++j) {
      const SweepEntry& eb = sweep_[j];
      if (ea.minY > eb.maxY || eb.minY > ea.maxY) continue;
      Collider2D* a = ea.c;
      Collider2D* b = eb.c;
      // Colliders of one object or one body are not paired, and two solids without a body have
      // nothing to report, while a trigger reports even between static colliders.
      if (a->gameObject() == b->gameObject()) continue;
      if (a->body_ && a->body_ == b->body_) continue;
      const bool trigger = a->isTrigger || b->isTrigger;
      if (!trigger && !a->body_ && !b->body_) continue;
      if (!LayersCollide(a->layer(), b->layer())) continue;
      Manifold m;
      if (Overlap(a->world_, b->world_, trigger ? nullptr : &m)) Touch(a, b, trigger, m);
    }
  }

  // Events, gathered first: callbacks may add, remove, enable or disable colliders.
  events_.clear();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    Pair& p = it->second;
    if (p.stamp != stamp_) {
      events_.push_back({Event::Exit, p});
      it = pairs_.erase(it);
      continue;
    }
    events_.push_back({p.fresh ? Event::Enter : Event::Stay, p});
    ++it;
  }
  // A stable order: by the pair's serials, so runs repeat exactly.
  std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
    std::uint64_t kx =
        (std::uint64_t(std::min(x.pair.serialA, x.pair.serialB)) << 32) | std::max(x.pair.serialA, x.pair.serialB);
    std::uint64_t ky =
        (std::uint64_t(std::min(y.pair.serialA, y.pair.serialB)) << 32) | std::max(y.pair.serialA, y.pair.serialB);
    return kx < ky;
  });
  // The list is moved to a local so that callbacks cannot touch it while it is walked; swapping it
  // back keeps the allocated capacity.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) Dispatch(e);
  events.clear();
  events_.swap(events);
}

// Looks up by serial and only compares the pointer, without reading through c, which may be
// destroyed. The serial also tells a new collider at a reused address from the old one.
bool PhysicsWorld::Live(const Collider2D* c, std::uint32_t serial) const {
  auto it = bySerial_.find(serial);
  return it != bySerial_.end() && it->second == c;
}

namespace {

using TriggerHook = void (Component::*)(Collider2D&);
using CollisionHook = void (Component::*)(const Collision2D&);

bool Receives(GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

template <typename Call>
void ForEachReceiver(Collider2D* self, Call&& call) {
  // Targets are the collider's own object and, if different, the object of its body, so a parent
  // body hears about contacts of its child colliders.
  GameObject* targets[2] = {self->gameObject(), nullptr};
  if (Rigidbody2D* body = self->attachedRigidbody())
    if (body->gameObject() != targets[0]) targets[1] = body->gameObject();
  for (GameObject* go : targets) {
    if (!Receives(go)) continue;
    // A snapshot, because a hook may add or remove components; the state checks below are repeated
    // before each call.
    std::vector<Component*> comps;
    comps.reserve(go->components().size());
    for (const auto& c : go->components()) comps.push_back(c.get());
    for (Component* c : comps) {
      if (c->IsDestroyed() || !Receives(go)) continue;
      try {
        call(c);
      } catch (const std::exception& ex) {
        Log::Error("[PhysicsWorld] " + go->name + ": " + ex.what());
      } catch (...) {
        Log::Error("[PhysicsWorld] " + go->name + ": unknown error");
      }
    }
  }
}

Collision2D MakeCollision(Collider2D* self, Collider2D* other, const Manifold& m, Vec2 normalToSelf,
                          bool withContacts) {
  Collision2D col;
  col.collider = other;
  col.otherCollider = self;
  col.rigidbody = other->attachedRigidbody();
  col.gameObject = other->gameObject();
  Vec2 vSelf = self->attachedRigidbody() ? self->attachedRigidbody()->velocity : Vec2{};
  Vec2 vOther = col.rigidbody ? col.rigidbody->velocity : Vec2{};
  col.relativeVelocity = vSelf - vOther;
  if (withContacts) {
    for (int i = 0; i < m.pointCount; ++i) col.contacts.push_back({m.points[i], normalToSelf, vSelf, vSelf - vOther});
  }
  return col;
}

}  // namespace

void PhysicsWorld::Dispatch(const Event& e) {
  const Pair& p = e.pair;
  Collider2D* sides[2][2] = {{p.a, p.b}, {p.b, p.a}};
  for (int s = 0; s < 2; ++s) {
    Collider2D* self = sides[s][0];
    Collider2D* other = sides[s][1];
    // Either may have gone in a callback of this very step.
    if (!Live(p.a, p.serialA) || !Live(p.b, p.serialB)) return;
    // Catches a collider disabled and enabled again by a callback: it is live under the same
    // serial, but its pair was erased. Exit events are exempt because their pair has already left
    // pairs_.
    if (e.kind != Event::Exit && !pairs_.contains(Key(p.a, p.b))) return;
    if (p.trigger) {
      TriggerHook hook = e.kind == Event::Enter  ? &Component::OnTriggerEnter2D
                         : e.kind == Event::Stay ? &Component::OnTriggerStay2D
                                                 : &Component::OnTriggerExit2D;
      ForEachReceiver(self, [&](Component* c) { (c->*hook)(*other); });
    } else {
      // The manifold's normal points from a to b; each side's contacts point towards itself.
      Vec2 normal = self == p.b ? p.manifold.normal : -p.manifold.normal;
      Collision2D col = MakeCollision(self, other, p.manifold, normal, e.kind != Event::Exit);
      CollisionHook hook = e.kind == Event::Enter  ? &Component::OnCollisionEnter2D
                           : e.kind == Event::Stay ? &Component::OnCollisionStay2D
                                                   : &Component::OnCollisionExit2D;
      ForEachReceiver(self, [&](Component* c) { (c->*hook)(col); });
    }
  }
}

// ---- queries ----

std::vector<Collider2D*> PhysicsWorld::SortTopFirst(std::vector<Collider2D*> hits) const {
  if (hits.size() < 2) return hits;
  // Keys are read once per hit before sorting. They are compared in the order custom, layer,
  // order, nearness, then serial; the larger value comes first, and nearness is -z, so a smaller z
  // is nearer.
  struct Keyed {
    float custom;
    int layer, order;
    float nearness;
    Collider2D* c;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(hits.size());
  for (Collider2D* c : hits) {
    Keyed k{0, 0, 0, -c->transform()->position().z, c};
    if (drawOrder_) {
      k.custom = drawOrder_(*c);
    } else if (Drawable* d = c->gameObject()->GetComponentInChildren<Drawable>()) {
      k.layer = d->sortingLayerIndex();
      k.order = d->sortingOrder;
    }
    keyed.push_back(k);
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
    if (x.custom != y.custom) return x.custom > y.custom;
    if (x.layer != y.layer) return x.layer > y.layer;
    if (x.order != y.order) return x.order > y.order;
    if (x.nearness != y.nearness) return x.nearness > y.nearness;
    return x.c->serial() > y.c->serial();
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) hits[i] = keyed[i].c;
  return hits;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, LayerMask mask) {
  std::vector<Collider2D*> hits;
  // Walks colliders_ rather than active_, which dates from the last step. Triggers are included.
  for (Collider2D* c : colliders_) {
    if (!c->isActiveAndEnabled() || !(mask & Layers::Bit(c->layer()))) continue;
    if (c->OverlapPoint(point)) hits.push_back(c);
  }
  return SortTopFirst(std::move(hits));
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, LayerMask mask) {
  auto hits = OverlapPointAll(point, mask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> PhysicsWorld::QueryShape(const WorldShape& shape, LayerMask mask) {
  std::vector<Collider2D*> hits;
  for (Collider2D* c : colliders_) {
    if (!c->isActiveAndEnabled() || !(mask & Layers::Bit(c->layer()))) continue;
    if (Overlap(shape, c->worldShape(), nullptr)) hits.push_back(c);
  }
  return SortTopFirst(std::move(hits));
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  WorldShape s;
  s.isCircle = true;
  s.center = center;
  s.radius = std::fabs(radius);
  s.ComputeBounds();
  return QueryShape(s, mask);
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) {
  const float r = angleDegrees * kDeg2Rad;
  // ax and ay are the box's turned unit axes: size (4, 2) at 90 degrees has ax (0, 1) and ay (-1,
  // 0), so it spans 2 across and 4 up.
  const Vec2 ax{std::cos(r), std::sin(r)}, ay{-std::sin(r), std::cos(r)};
  const Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  WorldShape s;
  s.pieces.push_back(ConvexPiece{{center - ax * h.x - ay * h.y, center + ax * h.x - ay * h.y,
                                  center + ax * h.x + ay * h.y, center - ax * h.x + ay * h.y}});
  s.center = center;
  s.ComputeBounds();
  return QueryShape(s, mask);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  const Vec2 d = direction.Normalized();
  // A zero direction hits nothing, and the negated comparison refuses a NaN distance too.
  if (d.SqrLength() == 0 || !(distance >= 0)) return hits;
  for (Collider2D* c : colliders_) {
    if (!c->isActiveAndEnabled() || !(mask & Layers::Bit(c->layer()))) continue;
    RaycastHit2D h;
    if (RayCast(c->worldShape(), origin, d, distance, &h.distance, &h.normal)) {
      h.collider = c;
      h.point = origin + d * h.distance;
      hits.push_back(h);
    }
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->serial() > b.collider->serial();
  });
  return hits;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  auto hits = RaycastAll(origin, direction, distance, mask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

namespace Physics2D {
// These free functions forward to the current world and return an empty result when no engine
// exists.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->Raycast(origin, direction, distance, mask) : RaycastHit2D{};
}
Collider2D* OverlapPoint(Vec2 point, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapPoint(point, mask) : nullptr;
}
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapPointAll(point, mask) : std::vector<Collider2D*>{};
}
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapCircleAll(center, radius, mask) : std::vector<Collider2D*>{};
}
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w ? w->OverlapBoxAll(center, size, angleDegrees, mask) : std::vector<Collider2D*>{};
}
}  // namespace Physics2D

}  // namespace engine
