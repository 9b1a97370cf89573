/*
 * Tests the dispatcher with the Recorder and Provider probes and small local elements. It covers
 * the forward hand-over and its call depth, what an unconnected link or an inert dispatcher leaves
 * behind, the precedence of the pull functions, and how MakeArray treats a missing Set and Add.
 * The fixture turns the dispatcher live around each test; the DispatcherInert test turns it off
 * itself.
 */
#include "runtime/dispatch.h"

#include <gtest/gtest.h>

#include "runtime/data_array.h"
#include "testing/probes.h"

class DispatchTest : public ::testing::Test {
 protected:
  // Without DispatchOn every Fire would return at once. TearDown turns the dispatcher off again,
  // so the next test starts inert.
  void SetUp() override { DispatchOn(); }
  void TearDown() override { DispatchOff(); }
};

TEST_F(DispatchTest, FireCallsTheHandlerWithTheLinksIndex) {
  Recorder r;
  FireInt(r.Link(7), 3);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].value.integer, 3);
  EXPECT_EQ(r.events[0].index, 7);
}

TEST_F(DispatchTest, UnconnectedLinkLeavesTheValueAsItWas) {
  TData v = Text("kept");
  Fire(TEventLink{}, v);
  EXPECT_EQ(v.text, "kept");
}

TEST(DispatcherInert, NothingRunsAndPulledTextIsEmpty) {
  // With no fixture, the dispatcher stays off. The event is not delivered, the provider is never
  // asked, and PullText returns the empty text of the unanswered request, not the default.
  DispatchOff();
  Recorder r;
  Provider p;
  p.answer = Text("answer");
  FireNull(r.Link());
  TEventLink link = p.Link();
  TData incoming;
  EXPECT_EQ(PullText(incoming, &link, "default"), "");
  EXPECT_TRUE(r.events.empty());
  EXPECT_EQ(p.asked, 0);
}

// An element that hands its value on after its own handler has returned.
struct Forwarder {
  TEventLink next;
  TData source;
  bool with_source = false;
  int depth_seen = 0;
  // depth counts the Forwarder handlers running at once, across all instances. depth_seen records
  // it on entry, so a value of 1 means no handler ran inside another.
  static inline int depth = 0;
  void In(TData& value, uint16_t) {
    depth_seen = ++depth;
    if (with_source)
      ForwardTo(value, next, source);
    else
      ForwardTo(value, next);
    --depth;
  }
};

// The forwarded record is the caller's own v. Afterwards it holds the copied text, and the
// recorder saw kDataStr without the mark, at index 2.
TEST_F(DispatchTest, ForwardHandsTheSameRecordOnAfterTheHandlerReturns) {
  Recorder r;
  Forwarder f;
  f.next = r.Link(2);
  f.source = Text("copy");
  f.with_source = true;
  TData v = Int(1);
  Fire(MakeLink<&Forwarder::In>(0, &f), v);
  ASSERT_EQ(r.events.size(), 1u);
  EXPECT_EQ(r.events[0].value.kind, kDataStr);  // no mark
  EXPECT_EQ(r.events[0].value.text, "copy");
  EXPECT_EQ(r.events[0].index, 2);
  EXPECT_EQ(f.depth_seen, 1);
  EXPECT_EQ(v.kind, kDataStr);
}

// When next is unconnected, the loop stops and v keeps what ForwardTo put in it: the copied 9, or
// null when there is no source.
TEST_F(DispatchTest, ForwardToAnUnconnectedLinkEndsWithTheContentUnmarked) {
  Forwarder f;
  f.source = Int(9);
  f.with_source = true;
  TData v;
  Fire(MakeLink<&Forwarder::In>(0, &f), v);
  EXPECT_EQ(v.kind, kDataInt);
  EXPECT_EQ(v.integer, 9);

  f.with_source = false;
  Fire(MakeLink<&Forwarder::In>(0, &f), v);
  EXPECT_EQ(v.kind, kDataNull);
}

// A million hand-overs that each nested a call would need a million nested frames. A depth_seen of
// 1 for every element shows each handler returned before the next one started.
TEST_F(DispatchTest, AMillionHandOversRunAtConstantDepth) {
  constexpr int kChain = 1000000;
  std::vector<Forwarder> chain(kChain);
  Recorder end;
  for (int i = 0; i < kChain; ++i)
    chain[i].next = i + 1 < kChain ? MakeLink<&Forwarder::In>(0, &chain[i + 1]) : end.Link();
  TData v = Text("x");
  Fire(MakeLink<&Forwarder::In>(0, &chain[0]), v);
  ASSERT_EQ(end.events.size(), 1u);
  for (const Forwarder& f : chain) ASSERT_EQ(f.depth_seen, 1);
}

// Each step moves down the precedence. A connected provider and a non-null default both leave
// incoming alone. Only the fallback consumes the chain head, giving 1 then 2 and leaving null.
TEST_F(DispatchTest, PullDataPrecedence) {
  Provider p;
  p.answer = Int(5);
  TEventLink linked = p.Link();
  TEventLink unlinked;
  TData def = Text("default");
  TData null_default;
  TData second = Int(2);
  TData incoming = Int(1);
  incoming.next = &second;
  TData result;

  PullData(incoming, &linked, &def, result);  // the provider; the rest untouched
  EXPECT_EQ(result.integer, 5);
  EXPECT_EQ(incoming.integer, 1);

  PullData(incoming, &unlinked, &def, result);  // a non-null default
  EXPECT_EQ(result.text, "default");
  EXPECT_EQ(incoming.integer, 1);

  PullData(incoming, &unlinked, &null_default, result);  // the chain, value by value
  EXPECT_EQ(result.integer, 1);
  EXPECT_EQ(incoming.integer, 2);
  EXPECT_EQ(incoming.next, nullptr);
  PullData(incoming, nullptr, nullptr, result);
  EXPECT_EQ(result.integer, 2);
  EXPECT_EQ(incoming.kind, kDataNull);
}

// result holds 3 beforehand. PullData nulls it before asking, so the silent provider yields null.
TEST_F(DispatchTest, PullDataThroughAProviderThatWritesNothingGivesNull) {
  struct Silent {
    void Out(TData&, uint16_t) {}
  } silent;
  TEventLink link = MakeLink<&Silent::Out>(0, &silent);
  TData incoming;
  TData result = Int(3);
  PullData(incoming, &link, nullptr, result);
  EXPECT_EQ(result.kind, kDataNull);
}

// An empty default does not hide the incoming value, and consuming it leaves null. A connected
// provider wins over both the default and the incoming value.
TEST_F(DispatchTest, PullTextPrecedence) {
  TData incoming;
  EXPECT_EQ(PullText(incoming, nullptr, ""), "");
  EXPECT_EQ(incoming.kind, kDataNull);

  incoming = Int(5);
  EXPECT_EQ(PullText(incoming, nullptr, "def"), "def");
  EXPECT_EQ(incoming.integer, 5);
  EXPECT_EQ(PullText(incoming, nullptr, ""), "5");
  EXPECT_EQ(incoming.kind, kDataNull);

  Provider p;
  p.answer = Int(-8);
  TEventLink link = p.Link();
  incoming = Text("in");
  EXPECT_EQ(PullText(incoming, &link, "def"), "-8");
  EXPECT_EQ(incoming.text, "in");
}

// A non-array answer and an unconnected link both give null.
TEST_F(DispatchTest, PullArrayTakesOnlyArrays) {
  Provider p;
  p.answer = Int(1);
  EXPECT_EQ(PullArray(p.Link()), nullptr);
  TDataArray array{};
  MakeArrayRef(p.answer, &array);
  EXPECT_EQ(PullArray(p.Link()), &array);
  EXPECT_EQ(PullArray(TEventLink{}), nullptr);
}

TEST_F(DispatchTest, RelayDataPassesTheCallersRecordOrAnswersNull) {
  Provider p;
  p.answer = Text("far");
  TData v = Int(1);
  RelayData(v, p.Link());
  EXPECT_EQ(v.text, "far");
  RelayData(v, TEventLink{});
  EXPECT_EQ(v.kind, kDataNull);
}

// Set and Add passed as null become no-ops, so calling them keeps the two items. Get converts the
// index with DataToIndex, so the text '1' reaches 20 and index 2 is out of range.
TEST(MakeArray, WithoutSetAndAddIgnoresBoth) {
  struct List {
    std::vector<int> items{10, 20};
  } list;
  auto get = [](void* t, const TData& index, TData& item) {
    auto& items = static_cast<List*>(t)->items;
    int32_t i = DataToIndex(index);
    if (i < 0 || i >= static_cast<int32_t>(items.size())) return false;
    MakeInt(item, items[i]);
    return true;
  };
  auto count = [](void* t) { return static_cast<int32_t>(static_cast<List*>(t)->items.size()); };
  auto array = MakeArray(nullptr, &list, get, &list, count, &list, nullptr, &list);
  array->Add(Int(5));
  array->Set(Int(0), Int(5));
  EXPECT_EQ(array->Count(), 2);
  TData item;
  EXPECT_TRUE(array->Get(Text("1"), item));
  EXPECT_EQ(item.integer, 20);
  EXPECT_FALSE(array->Get(Int(2), item));
}
