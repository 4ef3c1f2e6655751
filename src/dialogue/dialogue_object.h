#pragma once
// Base of the things a conversation can show (letters, pictures, a tea page, a fade, a
// question): a component on a child of the scene's dialogue manager. An "object" sentence names
// the child; the manager locks advancing and calls onInvoke; the object releases the lock when
// it has appeared; the next Confirm calls onHide and the conversation goes on.

#include "engine/object/component.h"

namespace fennow::Dialogue {

class DialogueObject : public engine::Component {
 public:
  void InvokeObject() { onInvoke(); }
  void HideObject() { onHide(); }

  virtual void onInvoke() = 0;
  virtual void onHide() = 0;

 protected:
  // Lets Confirm advance the conversation again.
  void releaseLock();
};

}  // namespace fennow::Dialogue
