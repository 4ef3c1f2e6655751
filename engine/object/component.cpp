/*
 * Ties a component to the handle table, the World and the routine scheduler. The constructor takes
 * a handle, and the destructor retires it and stops the routines this component owns. In between,
 * changes of the enabled switch go to the World, and routines start with the component as their
 * owner.
 */
#include "engine/object/component.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"

namespace engine {

namespace {
// TypeName returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoTypeName;
}

Component::Component() : id_(HandleTable::Allocate(this)) {}

Component::~Component() {
  HandleTable::Retire(id_);
  if (auto* sched = RoutineScheduler::TryGet()) sched->StopOwner(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  // Set before the World is told, so isActiveAndEnabled already gives the new answer during that
  // call.
  enabled_ = enabled;
  if (World* w = World::TryGet()) w->OnComponentEnabledChanged(this, enabled);
}

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

const std::string& Component::TypeName() const { return typeName_ ? *typeName_ : kNoTypeName; }

void SetComponentTypeName(Component& c, const std::string* name) { c.typeName_ = name; }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    // Like a routine on a sleeping object: it never runs.
    return {};
  }
  return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle) RoutineScheduler::Get().Stop(handle.id());
}

void Component::StopAllRoutines() { RoutineScheduler::Get().StopOwner(this); }

}  // namespace engine
