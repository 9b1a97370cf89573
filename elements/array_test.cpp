// The array elements over the parameter array and a string list.
#include <gtest/gtest.h>

#include "elements/hiApplication.h"
#include "elements/hiArrayEnum.h"
#include "elements/hiArrayRW.h"
#include "elements/hiHub.h"
#include "elements/hiStrList.h"
#include "testing/probes.h"

// Test fixture over the fake platform; Walk runs one enumeration with a fresh walker over the
// given array link and returns its item, end and after events, each as name:text.
class ArrayTest : public FakeOsTest {
 protected:
  std::vector<std::string> Walk(TEventLink array, int32_t backward) {
    THIArrayEnum walker;
    walker.Array = array;
    walker.Backward = backward;
    std::vector<std::string> journal;
    Recorder item = Recorder::Into(journal, "item"), end = Recorder::Into(journal, "end"),
             after = Recorder::Into(journal, "after");
    walker.OnItem = item.Link();
    walker.OnEnd = end.Link();
    walker.OnAfterEnd = after.Link();
    // The walker is fired with null; the tests expect the item events first, then end, then after.
    FireNull(MakeLink<&THIArrayEnum::Enum>(0, &walker));
    return journal;
  }
  using Journal = std::vector<std::string>;
};

TEST_F(ArrayTest, EnumeratesTheParametersBothWays) {
  THIApplication app;
  TEventLink params = MakeLink<&THIApplication::Params>(1, &app);
  // After the parameters are cleared below, the same link enumerates nothing.
  os.params = {"a", "b", "c"};
  EXPECT_EQ(Walk(params, 0), (Journal{"item:a", "item:b", "item:c", "end:", "after:"}));
  EXPECT_EQ(Walk(params, 1), (Journal{"item:c", "item:b", "item:a", "end:", "after:"}));
  os.params.clear();
  EXPECT_EQ(Walk(params, 0), (Journal{"end:", "after:"}));
  // Backward -1 on an empty array, and an unlinked array, both give only the end and after events.
  EXPECT_EQ(Walk(params, -1), (Journal{"end:", "after:"}));
  EXPECT_EQ(Walk(TEventLink{}, 0), (Journal{"end:", "after:"}));
}

TEST_F(ArrayTest, ParameterArrayIsReadOnlyAndAnswersOnlyValidIndexes) {
  THIApplication app;
  os.params = {"first", "second"};
  TData a, b;
  app.Params(a, 0);
  app.Params(b, 0);
  ASSERT_EQ(a.kind, kDataArray);
  // Two reads return the same array pointer, so the element hands out one shared array.
  EXPECT_EQ(a.array, b.array);
  TDataArray* array = a.array;
  // Add and Set have no effect: the count stays at the two parameters.
  array->Add(Text("x"));
  array->Set(Int(0), Text("x"));
  EXPECT_EQ(array->Count(), 2);
  TData item = Text("old");
  // Negative, past-the-end, non-numeric and null indexes all fail and reset the output to null.
  for (const TData& bad : {Int(-1), Int(2), Text("x"), TData{}}) {
    EXPECT_FALSE(array->Get(bad, item));
    EXPECT_EQ(item.kind, kDataNull);
  }
  // A text index that reads as a number is accepted.
  EXPECT_TRUE(array->Get(Text("0"), item));
  EXPECT_EQ(item.text, "first");
}

// Adds an item to the list whenever it sees "a", as a chain may during a walk.
struct Grower {
  THIStrList* list;
  void In(TData& value, uint16_t) {
    if (value.text == "a") list->lines.push_back("added");
  }
};

TEST_F(ArrayTest, ForwardWalkSeesItemsAddedDuringTheWalkAndTheItemOutputIsCurrent) {
  THIStrList list;
  list.lines = {"a", "b"};
  THIArrayEnum walker;
  walker.Array = MakeLink<&THIStrList::ArrayOut>(2, &list);
  Grower grower{&list};
  THIHub hub;
  hub.SetOutCount(2);
  Recorder current;
  struct ReadItem {
    THIArrayEnum* walker;
    Recorder* out;
    void In(TData&, uint16_t) {
      TData item;
      walker->Item(item, 0);
      out->events.push_back({item, 0});
    }
  } read_item{&walker, &current};
  // The hub fires the grower before the reader, so the list has grown before the current item is
  // read.
  hub.Out[0] = MakeLink<&Grower::In>(0, &grower);
  hub.Out[1] = MakeLink<&ReadItem::In>(0, &read_item);
  walker.OnItem = MakeLink<&THIHub::In>(0, &hub);
  FireNull(MakeLink<&THIArrayEnum::Enum>(0, &walker));
  // The item added while "a" was current is reached, so a forward walk does not fix the count when
  // it starts.
  EXPECT_EQ(current.Texts(), (std::vector<std::string>{"a", "b", "added"}));
  TData after;
  walker.Item(after, 0);
  EXPECT_EQ(after.text, "added");  // the string list leaves the last item in place
}

TEST_F(ArrayTest, ReadTakesTheIndexFromLinkDefaultOrIncomingValue) {
  THIStrList list;
  list.lines = {"zero", "one"};
  THIArrayRW reader;
  reader.Array = MakeLink<&THIStrList::ArrayOut>(2, &list);
  Recorder read;
  reader.OnRead = read.Link();
  auto read_with = [&](TData d) {
    // The fire may rewrite d, so the lambda returns the caller's record after the read.
    Fire(MakeLink<&THIArrayRW::Read>(0, &reader), d);
    return d;
  };

  // A non-null Index takes precedence over the incoming value.
  reader.Index = Int(0);
  TData d = read_with(Text("ignored"));
  EXPECT_EQ(d.text, "zero");  // the caller's record holds the item
  reader.Index = TData{};
  // With a null Index the incoming value is the index: 1 reads "one", while 2 is past the end and
  // "no" is not a number, so neither of those fires OnRead.
  read_with(Int(1));
  read_with(Int(2));
  read_with(Text("no"));
  EXPECT_EQ(read.Texts(), (std::vector<std::string>{"zero", "one"}));

  list.lines.clear();
  reader.Index = Int(0);
  // An empty list, and then an unlinked Array, fire nothing, so the count stays at two.
  read_with(TData{});
  reader.Array = TEventLink{};
  list.lines = {"x"};
  read_with(TData{});
  EXPECT_EQ(read.events.size(), 2u);
}
