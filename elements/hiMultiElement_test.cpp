/*
 * Checks the container and its boundary through a small sub-scheme. A shared journal records
 * building, inner calls, outer events and destruction, so the tests can check that the sub-scheme
 * runs inside the Work call and when it is made and destroyed.
 */
#include "elements/hiMultiElement.h"

#include <gtest/gtest.h>

#include "elements/hiEditMulti.h"
#include "testing/probes.h"

namespace {

// The order of every observed step; each test clears it in SetUp.
std::vector<std::string> g_journal;

// A sub-scheme: Work0 goes to an inner element that fires Event0 with what it
// got and then reads Data1.
struct Inner {
  THIEditMulti* boundary;
  TData read;
  // The outer event fires before the data read, and "inner after event" shows the outer chain
  // ended inside this call.
  void In(TData& value, uint16_t) {
    g_journal.push_back("inner got " + DataToText(value));
    FireText(MakeLink<&THIEditMulti::EventIn>(0, boundary), "to outside");
    g_journal.push_back("inner after event");
    MakeNull(read);
    // Reads outer Data1 through the boundary's DataOut with this element's own record.
    Fire(MakeLink<&THIEditMulti::DataOut>(1, boundary), read);
  }
  ~Inner() { g_journal.push_back("destroy inner"); }
};

struct Boundary : THIEditMulti {
  ~Boundary() { g_journal.push_back("destroy boundary"); }
};

// Counts its constructions in made, so the tests can see when and how often the factory ran.
struct SubScheme : TScheme {
  static inline int made = 0;
  ElementList elements;
  Boundary* boundary;
  Inner* inner;
  explicit SubScheme() {
    ++made;
    g_journal.push_back("build");
    boundary = elements.Create<Boundary>("Boundary");
    inner = elements.Create<Inner>("Inner");
    inner->boundary = boundary;
    boundary->SetWorkCount(1);
    boundary->Work[0] = MakeLink<&Inner::In>(0, inner);
    // This link lets the container delete the whole sub-scheme.
    boundary->sub_scheme = this;
  }
  // The journal expects the boundary to be destroyed before the inner element.
  ~SubScheme() override { elements.DestroyAll(); }
  static THIEditMulti* Factory(void*) { return (new SubScheme())->boundary; }
};

class ContainerTest : public FakeOsTest {
 protected:
  void SetUp() override {
    FakeOsTest::SetUp();
    g_journal.clear();
    SubScheme::made = 0;
  }
  // Deferred is set before SetFactory, since SetFactory decides whether to create at once.
  void Wire(THIMultiElement& c, uint8_t deferred) {
    c.Deferred = deferred;
    c.SetFactory(SubScheme::Factory);
    c.SetEventCount(1);
    c.SetDataCount(2);
    out.journal = &g_journal;
    out.name = "outer event";
    c.Event[0] = out.Link();
    // Only Data1 is linked; Data0 stays empty.
    c.Data[1] = data.Link();
  }
  Recorder out;
  Provider data;
};

}  // namespace

// Two Work inputs reuse the one sub-scheme made by Wire. Each runs the inner element, the outer
// event and the Data1 read of 42 inside the Fire call, and leaving the scope destroys the
// sub-scheme.
TEST_F(ContainerTest, ImmediateCreationThenWorkRunsTheSubSchemeInsideTheCall) {
  {
    THIMultiElement c;
    data.answer = Int(42);
    Wire(c, 0);
    EXPECT_EQ(SubScheme::made, 1);
    ASSERT_NE(c.boundary, nullptr);
    EXPECT_EQ(c.boundary->owner, &c);
    TData d = Text("in");
    Fire(MakeLink<&THIMultiElement::Work>(0, &c), d);
    Fire(MakeLink<&THIMultiElement::Work>(0, &c), d);
    EXPECT_EQ(SubScheme::made, 1);
    EXPECT_EQ(static_cast<SubScheme*>(c.boundary->sub_scheme)->inner->read.integer, 42);
    EXPECT_EQ(out.Texts(), (std::vector<std::string>{"to outside", "to outside"}));
  }
  EXPECT_EQ(g_journal,
            (std::vector<std::string>{"build", "inner got in", "outer event:to outside",
                                      "inner after event", "inner got in", "outer event:to outside",
                                      "inner after event", "destroy boundary", "destroy inner"}));
}

// With Deferred set, Wire builds nothing and the first Work builds the sub-scheme. The "build"
// entry comes first in the journal, so the inner call is entry 1.
TEST_F(ContainerTest, DeferredCreationWaitsForTheFirstWork) {
  {
    THIMultiElement c;
    Wire(c, 1);
    EXPECT_EQ(SubScheme::made, 0);
    EXPECT_EQ(c.boundary, nullptr);
    TData d = Int(5);
    Fire(MakeLink<&THIMultiElement::Work>(0, &c), d);
    EXPECT_EQ(SubScheme::made, 1);
    EXPECT_EQ(g_journal[1], "inner got 5");
  }
  EXPECT_EQ(g_journal.back(), "destroy inner");
}

// An unused deferred container never calls its factory and destroys nothing.
TEST_F(ContainerTest, DeferredAndNeverUsedCreatesAndDestroysNothing) {
  {
    THIMultiElement c;
    Wire(c, 1);
  }
  EXPECT_EQ(SubScheme::made, 0);
  EXPECT_TRUE(g_journal.empty());
}

// Clearing the outer Data1 link makes the inner read come back null.
TEST_F(ContainerTest, UnlinkedOuterDataReadsNull) {
  THIMultiElement c;
  Wire(c, 0);
  c.Data[1] = TEventLink{};
  TData d;
  Fire(MakeLink<&THIMultiElement::Work>(0, &c), d);
  EXPECT_EQ(static_cast<SubScheme*>(c.boundary->sub_scheme)->inner->read.kind, kDataNull);
}
