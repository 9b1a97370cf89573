// The flow elements wired into small schemes: branches, cases, hubs, data
// fan-out and memory cells.
#include <gtest/gtest.h>

#include "elements/If_arg.h"
#include "elements/hiCase.h"
#include "elements/hiGetData.h"
#include "elements/hiHub.h"
#include "elements/hiIf_else.h"
#include "elements/hiMemory.h"
#include "testing/probes.h"

class FlowTest : public FakeOsTest {};

TEST_F(FlowTest, IfElsePassesTheValueAsItArrivedAfterItsHandlerReturns) {
  THIIf_else branch;
  Recorder yes, no;
  branch.OnTrue = yes.Link();
  branch.OnFalse = no.Link();
  // Both operands unlinked, no defaults: the incoming chain compares first with second.
  TData second = Int(4);
  TData d = Int(4);
  d.next = &second;
  // Four compared with four takes the true branch.
  Fire(MakeLink<&THIIf_else::Compare>(0, &branch), d);
  ASSERT_EQ(yes.events.size(), 1u);
  EXPECT_EQ(yes.events[0].value.integer, 4);
  EXPECT_EQ(yes.events[0].value.next, &second);  // the whole chain, though both were consumed
  EXPECT_TRUE(no.events.empty());
}

// The left operand comes from a linked provider first; when it is unlinked and its default is
// null, the incoming value is used instead.
TEST_F(FlowTest, IfElseOperandPrecedence) {
  THIIf_else branch;
  Recorder yes, no;
  branch.OnTrue = yes.Link();
  branch.OnFalse = no.Link();
  branch.Operator = kOpGreater;
  Provider left;
  left.answer = Int(3);
  branch.Left_link = left.Link();
  // The provider's 3 is greater than Right's 2, so OnTrue fires with the payload unchanged.
  branch.Right = Int(2);
  TData d = Text("payload");
  Fire(MakeLink<&THIIf_else::Compare>(0, &branch), d);
  ASSERT_EQ(yes.events.size(), 1u);
  EXPECT_EQ(yes.events[0].value.text, "payload");
  EXPECT_EQ(d.text, "payload");  // delivered in the caller's own record

  // Left unlinked with a null default: the incoming value is the left operand.
  branch.Left_link = TEventLink{};
  d = Int(1);
  Fire(MakeLink<&THIIf_else::Compare>(0, &branch), d);
  // 1 > 2 is false, so OnFalse fires with the incoming 1.
  ASSERT_EQ(no.events.size(), 1u);
  EXPECT_EQ(no.events[0].value.integer, 1);
}

// Each true branch fires the next branch's Compare, so "x" passes three equal comparisons before
// reaching the recorder.
TEST_F(FlowTest, ChainedIfElsesRunOneAfterTheOther) {
  std::vector<THIIf_else> branches(3);
  Recorder end;
  for (size_t i = 0; i < branches.size(); ++i) {
    branches[i].Left = Int(1);
    branches[i].Right = Int(1);
    branches[i].OnTrue =
        i + 1 < branches.size() ? MakeLink<&THIIf_else::Compare>(0, &branches[i + 1]) : end.Link();
  }
  TData d = Text("x");
  Fire(MakeLink<&THIIf_else::Compare>(0, &branches[0]), d);
  EXPECT_EQ(end.Texts(), std::vector<std::string>{"x"});
}

// Text "1" matches the integer 1, but "01" and null do not; a match fires OnTrue with null, and a
// miss hands the incoming value, unchanged in kind and text, to OnNext.
TEST_F(FlowTest, CaseMatchFiresNullAndMissHandsTheWholeValueOn) {
  THICase one;
  one.Value = Int(1);
  Recorder hit, next;
  one.OnTrue = hit.Link();
  one.OnNext = next.Link();
  const struct {
    TData in;
    bool match;
  } cases[] = {
      {Int(1), true}, {Text("1"), true}, {TData{}, false}, {Int(2), false}, {Text("01"), false}};
  for (const auto& c : cases) {
    hit.events.clear();
    next.events.clear();
    TData d = c.in;
    Fire(MakeLink<&THICase::Case>(0, &one), d);
    if (c.match) {
      ASSERT_EQ(hit.events.size(), 1u);
      EXPECT_EQ(hit.events[0].value.kind, kDataNull);
      EXPECT_TRUE(next.events.empty());
    } else {
      ASSERT_EQ(next.events.size(), 1u);
      EXPECT_EQ(next.events[0].value.kind, c.in.kind);
      EXPECT_EQ(DataToText(next.events[0].value), DataToText(c.in));
      EXPECT_TRUE(hit.events.empty());
    }
  }
}

// Only the first case is fired, and each miss passes the value on; "mp3" and upper-case "WAV"
// match neither case.
TEST_F(FlowTest, ACaseChainTestsTheSameValueAgainstEachCase) {
  THICase wav, spz;
  wav.Value = Text("wav");
  spz.Value = Text("spz");
  Recorder wav_hit, spz_hit;
  wav.OnTrue = wav_hit.Link();
  wav.OnNext = MakeLink<&THICase::Case>(0, &spz);
  spz.OnTrue = spz_hit.Link();
  for (const char* ext : {"spz", "wav", "mp3", "WAV"}) {
    TData d = Text(ext);
    Fire(MakeLink<&THICase::Case>(0, &wav), d);
  }
  EXPECT_EQ(wav_hit.events.size(), 1u);
  EXPECT_EQ(spz_hit.events.size(), 1u);
}

// Consumes the value it is given, as a reading element would.
struct Consumer {
  std::vector<std::string> seen;
  void In(TData& value, uint16_t) {
    seen.push_back(DataToText(value));
    TData first;
    // PullData takes the first value off the chain, then the text is overwritten, so any record
    // shared with the hub would show the damage.
    PullData(value, nullptr, nullptr, first);
    value.text = "spoiled";
  }
};

// The first output spoils its value, yet the later outputs and the caller still see "v", so each
// output gets its own copy.
TEST_F(FlowTest, HubFiresAFreshCopyPerOutputInOrder) {
  THIHub hub;
  hub.SetOutCount(3);
  std::vector<std::string> journal;
  Consumer first;
  Recorder second = Recorder::Into(journal, "out1"), third = Recorder::Into(journal, "out2");
  hub.Out[0] = MakeLink<&Consumer::In>(0, &first);
  hub.Out[1] = second.Link();
  hub.Out[2] = third.Link();
  TData d = Text("v");
  Fire(MakeLink<&THIHub::In>(1, &hub), d);
  EXPECT_EQ(first.seen, std::vector<std::string>{"v"});
  EXPECT_EQ(journal, (std::vector<std::string>{"out1:v", "out2:v"}));
  EXPECT_EQ(d.text, "v");

  THIHub none;
  none.SetOutCount(0);
  // A hub with no outputs is fired as well; the test only requires that this call returns.
  Fire(MakeLink<&THIHub::In>(0, &none), d);
}

// DataOut gives null while Data is unlinked, and otherwise asks the provider at every read, so two
// reads see two different answers.
TEST_F(FlowTest, GetDataAsksItsSourceAtEveryRead) {
  THIGetData fan;
  Provider source;
  source.answer = Text("first");
  TData r = Int(1);
  fan.DataOut(r, 0);
  EXPECT_EQ(r.kind, kDataNull);  // unlinked
  fan.Data = source.Link();
  fan.DataOut(r, 1);
  source.answer = Text("second");
  TData r2;
  fan.DataOut(r2, 2);
  EXPECT_EQ(r.text, "first");
  EXPECT_EQ(r2.text, "second");
  EXPECT_EQ(source.asked, 2);
}

// Each Value read is an independent copy, so changing one leaves the default untouched.
TEST_F(FlowTest, MemoryHandsOutIndependentCopiesOfItsDefault) {
  THIMemory cell;
  cell.SetDefault(Text("C:\\x"));
  TData a, b;
  cell.Value(a, 0);
  a.text = "changed";
  cell.Value(b, 0);
  EXPECT_EQ(b.text, "C:\\x");
}
