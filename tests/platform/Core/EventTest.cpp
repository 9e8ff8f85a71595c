/*
 * Checks which handlers an event runs, in what order and how often, by letting listeners record
 * the values they hear.
 */
#include "platform/Core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace Gearvolt {
namespace {

struct Listener {
  Event<int>* Source = nullptr;
  std::vector<int> Heard;
  void Hear(int value) { Heard.push_back(value); }
  void HearOnce(int value) {
    Heard.push_back(value);
    // This changes the handler list while Raise is going through it. Source must be set before the
    // handler is added.
    Source->Remove(this, &Listener::HearOnce);
  }
};

TEST(Event, RunsHandlersInOrderAndCountsDuplicates) {
  Event<int> event;
  event.Raise(1);  // no handler: nothing happens
  Listener a;
  event.Add(&a, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.Raise(7);
  EXPECT_EQ(a.Heard, (std::vector<int>{7, 7}));
  // Remove takes out one of the two equal entries, so one remains.
  event.Remove(&a, &Listener::Hear);
  event.Remove(&a, &Listener::HearOnce);  // never added: no change
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHandlerThatRemovesItselfLetsTheRestOfTheRaiseRun) {
  Event<int> event;
  Listener once{&event, {}};
  Listener after;
  event.Add(&once, &Listener::HearOnce);
  event.Add(&after, &Listener::Hear);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(once.Heard, (std::vector<int>{1}));
  EXPECT_EQ(after.Heard, (std::vector<int>{1, 2}));
}

TEST(Event, SetLeavesExactlyOneHandler) {
  Event<int> event;
  Listener a;
  event.Set(&a, &Listener::Hear);
  // Set replaces what is there, where a second Add would make the value arrive twice.
  event.Set(&a, &Listener::Hear);
  event.Raise(3);
  EXPECT_EQ(a.Heard, (std::vector<int>{3}));
}

}  // namespace
}  // namespace Gearvolt
