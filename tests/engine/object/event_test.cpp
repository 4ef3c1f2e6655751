/*
 * Checks that an event's listener list may change while the event is being raised: removals count
 * at once, additions from the next raise on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace {
using engine::Event;
using engine::ListenerId;

TEST(EventTest, ListenersMayUnsubscribeSubscribeAndRaiseFromInsideARaise) {
  Event<int> ev;
  std::vector<std::string> calls;
  ListenerId second = 0;
  ListenerId first = ev.Subscribe([&](int v) {
    calls.push_back("first" + std::to_string(v));
    ev.Unsubscribe(second);  // removed: not called later in this raise
    ev.Subscribe([&](int w) { calls.push_back("late" + std::to_string(w)); });  // next raise
    if (v == 1) ev.Raise(2);                                                    // nested raise
  });
  second = ev.Subscribe([&](int v) { calls.push_back("second" + std::to_string(v)); });
  ev.Raise(1);
  // The nested Raise(2) already reaches the listener added during Raise(1), but not the one added
  // during itself.
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "first2", "late2"}));
  calls.clear();
  ev.Unsubscribe(first);
  ev.Raise(3);
  // "first" ran twice and added a listener each time, so two of them answer now.
  EXPECT_EQ(calls, (std::vector<std::string>{"late3", "late3"}));
}

TEST(EventTest, ListenerRemovingItselfDuringRaiseIsSafe) {
  Event<> ev;
  int count = 0;
  ListenerId id = 0;
  id = ev.Subscribe([&] {
    ++count;
    ev.Unsubscribe(id);
  });
  ev.Raise();
  ev.Raise();
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(ev.Empty());
}

}  // namespace
