// The event bus: subscription, delivery order through the one queue, Last, the EventProcessed
// wrappers, failing listeners and the delivery observer.
#include "game/events/Event.h"
#include "game/events/EventProcessed.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// Event types of these tests only, so that each test starts from types nobody else touches.
#define TEST_EVENT(Name)                                         \
    class Name final : public Ostra::Event<Name> {               \
    public:                                                      \
        explicit Name(int32_t n = 0) : N(n) {}                   \
        const int32_t N;                                         \
        GF_EVENT(Name, GF_FIELD(N))                              \
    };
// Each name becomes a separate event type with its own listeners and its own Last(). Untouched is
// raised by one test alone, which expects its Last() to be null at the start. A new test that
// raises it would break that one.
TEST_EVENT(A)
TEST_EVENT(B)
TEST_EVENT(C)
TEST_EVENT(Untouched)
TEST_EVENT(Fresh)
TEST_EVENT(Failing)
#undef TEST_EVENT

std::vector<std::string> journal;

// A subscriber in the style of the game's components: a handler method, subscribed for its lifetime.
template <class E>
class Subscriber {
public:
    explicit Subscriber(std::string tag, std::function<void(const E&)> action = {})
        : tag_(std::move(tag)), action_(std::move(action)) {
        // The callback is identified by this object's address and the method. The address must
        // therefore stay the same for as long as the subscription lasts.
        Ostra::Event<E>::AddListener({this, &Subscriber::OnEvent});
    }
    // Builds a fresh callback equal to the one added, which is enough to remove it. One call takes
    // away one occurrence, so a test that adds the same callback again must remove the extra one
    // itself, or the bus would keep a pointer to a destroyed object.
    ~Subscriber() { Ostra::Event<E>::RemoveListener({this, &Subscriber::OnEvent}); }

    void OnEvent(const E& e) {
        // Written before the action runs, so an entry marks when the event arrived, even if the
        // action then throws. Tag "b" and B{7} give "b:B7".
        journal.push_back(tag_ + ":" + std::string(e.TypeName()) + std::to_string(e.N));
        if (action_) action_(e);
    }

private:
    std::string tag_;
    std::function<void(const E&)> action_;
};

// Journals every wrapper as "EP(<inner type><n>)".
class WrapperSubscriber {
public:
    WrapperSubscriber() { Ostra::EventProcessed::AddListener({this, &WrapperSubscriber::OnEventProcessed}); }
    ~WrapperSubscriber() { Ostra::EventProcessed::RemoveListener({this, &WrapperSubscriber::OnEventProcessed}); }
    void OnEventProcessed(const Ostra::EventProcessed& e) {
        // The wrapper exposes its event only as the abstract base, which has no N. The number is
        // read back through WriteFields instead, so every event raised while a WrapperSubscriber
        // lives needs a field called N.
        nlohmann::ordered_json fields;
        e.InnerEvent->WriteFields(fields);
        journal.push_back("EP(" + std::string(e.InnerEvent->TypeName()) + fields["N"].dump() + ")");
    }
};

class EventBusTest : public testing::Test {
protected:
    // The journal is one global list shared by all subscribers, so entries from the previous test
    // have to go first.
    void SetUp() override { journal.clear(); }
    // The observer is static. Left in place, it would go on writing to the journal in later tests.
    void TearDown() override { Ostra::Internal::EventQueue::SetDeliveryObserver({}); }
};

TEST_F(EventBusTest, ListenersAreCalledInSubscriptionOrderOncePerAddition) {
    Subscriber<A> first("first");
    Subscriber<A> second("second");
    // The same callback added again is called again, after the others.
    Ostra::Event<A>::AddListener({&first, &Subscriber<A>::OnEvent});
    A{1}.Invoke();
    EXPECT_THAT(journal, ElementsAre("first:A1", "second:A1", "first:A1"));

    // One removal removes the last occurrence only.
    journal.clear();
    Ostra::Event<A>::RemoveListener({&first, &Subscriber<A>::OnEvent});
    A{2}.Invoke();
    EXPECT_THAT(journal, ElementsAre("first:A2", "second:A2"));
}

TEST_F(EventBusTest, RemoveTakesTheLastEqualOccurrence) {
    Subscriber<A> one("one");
    Subscriber<A> two("two");
    Ostra::Event<A>::AddListener({&one, &Subscriber<A>::OnEvent});  // one, two, one
    Ostra::Event<A>::RemoveListener({&one, &Subscriber<A>::OnEvent});
    A{1}.Invoke();
    // The order tells which occurrence went. From one, two, one, taking the first would leave
    // "two:A1", "one:A1".
    EXPECT_THAT(journal, ElementsAre("one:A1", "two:A1"));
}

struct Handlers {
    int calls = 0;
    void OnA(const A&) { ++calls; }
    void OtherOnA(const A&) { ++calls; }
    void ConstOnA(const A&) const { ++constCalls; }
    mutable int constCalls = 0;
};

// Adds nothing of its own. It lets one object be addressed through a derived and a base pointer,
// which must give equal callbacks.
struct DerivedHandlers : Handlers {};

TEST_F(EventBusTest, CallbacksAreEqualByTargetAndMethod) {
    Handlers h, other;
    DerivedHandlers derived;
    using Cb = Ostra::Callback<A>;
    struct Case {
        const char* what;
        Cb added, removed;
        bool equal;
    };
    const Case cases[] = {
        {"fresh callback, same target and method", {&h, &Handlers::OnA}, {&h, &Handlers::OnA}, true},
        {"same method, other target", {&h, &Handlers::OnA}, {&other, &Handlers::OnA}, false},
        {"same target, other method", {&h, &Handlers::OnA}, {&h, &Handlers::OtherOnA}, false},
        {"const method", {&h, &Handlers::ConstOnA}, {&h, &Handlers::ConstOnA}, true},
        {"base method through derived and base pointers", {&derived, &Handlers::OnA},
         {static_cast<Handlers*>(&derived), &Handlers::OnA}, true},
    };
    // Every case checks equality twice, by operator== and by what the listener list does with it.
    // If the two ever disagreed, RemoveListener would miss callbacks that compare equal, or take
    // others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.added == c.removed, c.equal);
        // And the list agrees: the callback is gone exactly when the two are equal.
        h.calls = other.calls = derived.calls = h.constCalls = 0;
        Ostra::Event<A>::AddListener(c.added);
        Ostra::Event<A>::RemoveListener(c.removed);
        A{}.Invoke();
        // An unequal removal leaves the added callback in place, and the one event calls it once,
        // giving 1; an equal one gives 0. other.calls is not in the sum because no case adds a
        // callback on other.
        EXPECT_EQ(h.calls + derived.calls + h.constCalls, c.equal ? 0 : 1);
        // Clears the callback that an unequal case left behind, since the cases share A's list and
        // h. Without it the next case would count one call too many. After an equal case it finds
        // nothing to remove.
        Ostra::Event<A>::RemoveListener(c.added);
    }
}

TEST_F(EventBusTest, FunctionObjectsEqualOnlyCopiesOfThemselves) {
    int calls = 0;
    const Ostra::Callback<A> counter = [&calls](const A&) { ++calls; };
    Ostra::Event<A>::AddListener(counter);
    Ostra::Event<A>::RemoveListener([&calls](const A&) { ++calls; });  // same code, another callback
    Ostra::Event<A>::RemoveListener({});                                // absent: nothing
    A{}.Invoke();
    EXPECT_EQ(calls, 1);

    const Ostra::Callback<A> copy = counter;
    // A copy keeps the identity of its original, so removing the copy unsubscribes counter. The
    // count therefore stays at 1 after the second event.
    Ostra::Event<A>::RemoveListener(copy);
    A{}.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, RemovingACallbackThatWasNeverAddedChangesNothing) {
    Subscriber<A> kept("kept");
    Handlers stranger;
    Ostra::Event<A>::RemoveListener({&stranger, &Handlers::OnA});
    A{1}.Invoke();
    EXPECT_THAT(journal, ElementsAre("kept:A1"));
}

TEST_F(EventBusTest, EventsRaisedInsideListenersWaitForTheCurrentDelivery) {
    WrapperSubscriber wrappers;
    Subscriber<B> b("b");
    Subscriber<A> raiser("raiser", [](const A&) { B{7}.Invoke(); });
    // A later listener of A still runs before any listener of B.
    Subscriber<A> later("later", [](const A&) { journal.push_back(B::Last() ? "B seen" : "B not yet"); });

    A{1}.Invoke();

    // B7 is raised first but waits until both listeners of A1 have run. The wrapper of A1, the
    // outermost event, comes after everything queued meanwhile.
    EXPECT_THAT(journal, ElementsAre("raiser:A1", "later:A1", "B not yet", "b:B7", "EP(B7)", "EP(A1)"));
}

TEST_F(EventBusTest, BreadthFirstAcrossSeveralLevels) {
    WrapperSubscriber wrappers;
    // A0 queues B1 and then C1. Delivering B1 queues C2 behind C1, so C1 is heard first although
    // C2 was raised one level deeper.
    Subscriber<A> a("a", [](const A&) {
        B{1}.Invoke();
        C{1}.Invoke();
    });
    Subscriber<B> b("b", [](const B&) { C{2}.Invoke(); });
    Subscriber<C> c("c");

    A{0}.Invoke();

    // A nested event's wrapper follows directly after its own listeners: EP(B1) comes before C1.
    // Only the outermost event's wrapper waits for the queue to empty.
    EXPECT_THAT(journal, ElementsAre("a:A0", "b:B1", "EP(B1)", "c:C1", "EP(C1)", "c:C2", "EP(C2)", "EP(A0)"));
}

TEST_F(EventBusTest, ListenerRemovedDuringDeliveryStillHearsThatEventOnly) {
    std::unique_ptr<Subscriber<A>> victim;
    // Subscribed first, so it runs before the victim and removes it mid-delivery.
    Subscriber<A> remover("remover", [&victim](const A&) {
        // Only unsubscribes the victim and leaves it alive, because the delivery in progress still
        // calls it.
        Ostra::Event<A>::RemoveListener({victim.get(), &Subscriber<A>::OnEvent});
    });
    victim = std::make_unique<Subscriber<A>>("victim");

    A{1}.Invoke();
    A{2}.Invoke();

    EXPECT_THAT(journal, ElementsAre("remover:A1", "victim:A1", "remover:A2"));
}

TEST_F(EventBusTest, ListenerAddedDuringItsTypesDeliveryStartsWithTheNext) {
    std::unique_ptr<Subscriber<A>> added;
    Subscriber<A> adder("adder", [&added](const A&) {
        // Adds the subscriber on the first event only. It is not called for A1, since the
        // listeners of a delivery are fixed when that delivery starts.
        if (!added) added = std::make_unique<Subscriber<A>>("added");
    });
    A{1}.Invoke();
    A{2}.Invoke();
    EXPECT_THAT(journal, ElementsAre("adder:A1", "adder:A2", "added:A2"));
}

// The listeners are taken when an event's turn comes, not when it is raised. B3 is still waiting
// when late subscribes, so late receives it.
TEST_F(EventBusTest, ListenerAddedAfterANestedInvokeReceivesTheQueuedEvent) {
    std::unique_ptr<Subscriber<B>> late;
    Subscriber<A> a("a", [&late](const A&) {
        B{3}.Invoke();
        late = std::make_unique<Subscriber<B>>("late");
    });
    A{1}.Invoke();
    EXPECT_THAT(journal, ElementsAre("a:A1", "late:B3"));
}

TEST_F(EventBusTest, LastChangesWhenTheJobRunsNotWhenInvoked) {
    EXPECT_EQ(Untouched::Last(), nullptr);
    // No subscribers: Last is still set and the wrapper still produced.
    Untouched{5}.Invoke();
    ASSERT_NE(Untouched::Last(), nullptr);
    EXPECT_EQ(Untouched::Last()->N, 5);
    ASSERT_NE(Ostra::EventProcessed::Last(), nullptr);
    // Compares pointers: the wrapper holds the very event that Last() returns, not an equal copy.
    EXPECT_EQ(Ostra::EventProcessed::Last()->InnerEvent, Untouched::Last());

    // Delivered before anyone here subscribes. It leaves no journal entry but gives B::Last() the
    // known value 1 for the comparison below.
    B{1}.Invoke();
    Subscriber<B> b("b", [](const B& e) { journal.push_back("Last is the delivered one: " + std::to_string(&e == B::Last().get())); });
    Subscriber<A> a("a", [](const A&) {
        B{2}.Invoke();
        journal.push_back("B::Last after queueing: " + std::to_string(B::Last()->N));
    });
    A{1}.Invoke();
    EXPECT_THAT(journal, ElementsAre("a:A1", "B::Last after queueing: 1", "b:B2", "Last is the delivered one: 1"));
    EXPECT_EQ(B::Last()->N, 2);
}

TEST_F(EventBusTest, EventProcessedLastHoldsTheWrapperOfTheOutermostEvent) {
    Subscriber<A> a("a", [](const A&) { B{1}.Invoke(); });
    // Kept as a shared pointer so the checks below can compare identity: this form of Invoke must
    // pass on the same object, not a copy.
    const auto event = std::make_shared<const A>(9);
    Ostra::Event<A>::Invoke(event);
    ASSERT_NE(Ostra::EventProcessed::Last(), nullptr);
    // The nested B produces its wrapper first and A's wrapper follows at the end, so A is the one
    // that stays in Last().
    EXPECT_EQ(Ostra::EventProcessed::Last()->InnerEvent, event);
    EXPECT_EQ(A::Last(), event);
}

TEST_F(EventBusTest, NestedFailureReachesTheOutermostCallerAndTheBusGoesOn) {
    testing_support::LogCapture log;
    WrapperSubscriber wrappers;
    Subscriber<Failing> failing("failing", [](const Failing&) { throw std::runtime_error("broken listener"); });
    // Subscribed behind the throwing listener and absent from the expected journal: a throw skips
    // the remaining listeners of that event.
    Subscriber<Failing> afterFailing("afterFailing");
    Subscriber<B> b("b");
    Subscriber<A> a("a", [](const A& e) {
        // Does not throw here, because the event is only queued. That is why the next line is
        // still reached and B1 gets into the queue.
        Failing{e.N}.Invoke();
        B{e.N}.Invoke();  // queued behind the failing delivery
    });

    // The exception comes out of the outermost Invoke, after the queue has been worked off, and
    // keeps its type.
    EXPECT_THROW(A{1}.Invoke(), std::runtime_error);
    // The failure ended its own delivery only: what was queued behind it was still delivered, and
    // every event got its wrapper.
    EXPECT_THAT(journal, ElementsAre("a:A1", "failing:Failing1", "EP(Failing1)", "b:B1", "EP(B1)", "EP(A1)"));
    EXPECT_TRUE(log.Contains("A listener of Failing failed: broken listener", engine::LogLevel::Error));

    // The queue is empty again: the next event is delivered at once, with its wrapper.
    journal.clear();
    B{2}.Invoke();
    EXPECT_THAT(journal, ElementsAre("b:B2", "EP(B2)"));
}

TEST_F(EventBusTest, FailureOfTheOutermostEventItself) {
    testing_support::LogCapture log;
    Subscriber<Failing> failing("failing", [](const Failing&) { throw std::logic_error("outer"); });
    WrapperSubscriber wrappers;
    EXPECT_THROW(Failing{1}.Invoke(), std::logic_error);
    // The failing event is itself the outermost one, and its wrapper is still delivered before the
    // exception reaches the caller.
    EXPECT_THAT(journal, ElementsAre("failing:Failing1", "EP(Failing1)"));

    journal.clear();
    Subscriber<B> b("b");
    B{1}.Invoke();
    EXPECT_THAT(journal, ElementsAre("b:B1", "EP(B1)"));
}

TEST_F(EventBusTest, DeliveryObserverSeesEveryEventInDeliveryOrderBeforeItsListeners) {
    Ostra::Internal::EventQueue::SetDeliveryObserver([](const Ostra::Internal::AbstractEvent& e) {
        nlohmann::ordered_json line;
        line["event"] = e.TypeName();
        e.WriteFields(line);
        // Last is already the observed event.
        const bool lastIsSet = (e.TypeName() == "A" && A::Last().get() == &e) || (e.TypeName() == "B" && B::Last().get() == &e);
        // Adds " before Last" if Last() does not yet point to the observed event, so a wrong order
        // shows up as a text mismatch in the journal.
        journal.push_back("observed " + line.dump() + (lastIsSet ? "" : " before Last"));
    });
    WrapperSubscriber wrappers;
    Subscriber<A> a("a", [](const A&) { B{2}.Invoke(); });
    Subscriber<B> b("b");

    A{1}.Invoke();

    // B2 is observed when its turn comes, not when A's listener raises it. The wrappers have no
    // "observed" entry: they reach their listeners without passing the observer.
    EXPECT_THAT(journal, ElementsAre(R"(observed {"event":"A","N":1})", "a:A1", R"(observed {"event":"B","N":2})",
                                     "b:B2", "EP(B2)", "EP(A1)"));

    journal.clear();
    Ostra::Internal::EventQueue::SetDeliveryObserver({});
    A{3}.Invoke();
    EXPECT_THAT(journal, ElementsAre("a:A3", "b:B2", "EP(B2)", "EP(A3)"));
}

// A temporary's own Invoke, the static form taking a value and the static form taking a shared
// pointer must all reach the listener, once each and in the order of the calls.
TEST_F(EventBusTest, EveryInvokeFormDeliversTheSameWay) {
    Subscriber<Fresh> fresh("fresh");
    Fresh{1}.Invoke();
    Ostra::Event<Fresh>::Invoke(Fresh{2});
    Ostra::Event<Fresh>::Invoke(std::make_shared<const Fresh>(3));
    EXPECT_THAT(journal, ElementsAre("fresh:Fresh1", "fresh:Fresh2", "fresh:Fresh3"));
}

}  // namespace
