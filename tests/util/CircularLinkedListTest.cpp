/*
 * Tests a doubly linked list whose last node links back to its first. The tests build short lists,
 * change them at the ends, in the middle or by value, and compare the contents read forwards and
 * backwards with what is expected. A shared check walks the links to confirm that the ring is
 * still closed after a change. Refused calls are tested too, with the exception type, for some the
 * exact text, and that the list is left as it was.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/CircularLinkedList.h"

using Vantor::Utils::CircularLinkedList;

namespace {

// Iteration ends after one lap although the links go round for ever, so copying the range is
// finite.
template <typename T>
std::vector<T> Forward(const CircularLinkedList<T>& list) {
  return {list.begin(), list.end()};
}

template <typename T>
std::vector<T> Backward(const CircularLinkedList<T>& list) {
  std::vector<T> out;
  for (const auto& v : list.GetReverseEnumerator()) out.push_back(v);
  return out;
}

// Checks the ring invariant both ways from the head.
template <typename T>
void ExpectRing(const CircularLinkedList<T>& list) {
  // An empty list has no ring to walk: both ends must be null, and there is no node whose links
  // could be read.
  if (list.Count() == 0) {
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    return;
  }
  EXPECT_EQ(list.Last()->Next(), list.First());
  EXPECT_EQ(list.First()->Previous(), list.Last());
  auto* node = list.First();
  // Takes exactly Count steps, so damaged links cannot make it loop for ever. Ending back on the
  // head shows that the count fits the ring: three nodes need three steps.
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(node->Next()->Previous(), node);
    node = node->Next();
  }
  EXPECT_EQ(node, list.First());
}

}  // namespace

TEST(CircularLinkedList, AddFirstAndLastOrderBothWays) {
  CircularLinkedList<std::string> list;
  list.AddLast("a");
  list.AddLast("b");
  list.AddFirst("c");
  EXPECT_EQ(Forward(list), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(Backward(list), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(list.Count(), 3);
  ExpectRing(list);
}

TEST(CircularLinkedList, SingleNodeLinksToItselfAndRemovingItEmptiesTheList) {
  CircularLinkedList<int> list;
  auto* only = list.AddLast(7);
  // With one node, head and tail are the same, so both of its links point to itself.
  EXPECT_EQ(only->Next(), only);
  EXPECT_EQ(only->Previous(), only);
  EXPECT_TRUE(list.Remove(7));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(Forward(list).empty());
  EXPECT_TRUE(Backward(list).empty());
  EXPECT_EQ(list.Find(7), nullptr);
  ExpectRing(list);
}

TEST(CircularLinkedList, IndexingCountsFromHeadAndNeverWraps) {
  CircularLinkedList<int> list{10, 20, 30};
  EXPECT_EQ(list[0]->Value(), 10);
  EXPECT_EQ(list[2]->Value(), 30);
  // 3 equals the count and is the first index refused; the links would lead back to 10, but
  // indexing does not follow them round.
  EXPECT_THROW(list[3], std::out_of_range);
  EXPECT_THROW(list[-1], std::out_of_range);
  // EXPECT_THROW checks the type alone, so the text needs a try block.
  try {
    list[3];
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "index");
  }
}

TEST(CircularLinkedList, AddAfterTailAndBeforeHeadMoveTheEnds) {
  CircularLinkedList<int> list{1, 2};
  auto* x = list.AddAfter(list.Last(), 3);
  EXPECT_EQ(list.Last(), x);
  EXPECT_EQ(x->Next(), list.First());
  auto* y = list.AddBefore(list.First(), 0);
  EXPECT_EQ(list.First(), y);
  list.AddAfter(list[1], 15);   // inside: between 1 and 2
  // Indexes are counted afresh on each call. After the insertion above the list is 0, 1, 15, 2, 3,
  // so index 4 is now the 3.
  list.AddBefore(list[4], 25);  // inside: between 2 and 3
  EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 15, 2, 25, 3}));
  ExpectRing(list);
}

TEST(CircularLinkedList, AddAroundExistingItem) {
  CircularLinkedList<int> list{1, 2, 3};
  // These overloads take a value already in the list instead of a node. 3 is the tail and 1 the
  // head, so the first two calls move the ends and the third inserts inside.
  list.AddAfter(3, 4);
  list.AddBefore(1, 0);
  list.AddBefore(3, 9);
  EXPECT_EQ(Forward(list), (std::vector<int>{0, 1, 2, 9, 3, 4}));
  EXPECT_EQ(list.Last()->Value(), 4);
  EXPECT_EQ(list.First()->Value(), 0);
  try {
    list.AddAfter(42, 5);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "existingItem doesn't exist in the list");
  }
}

TEST(CircularLinkedList, NodesAreRefusedUnlessTheyAreTheFirstHoldingTheirValue) {
  // Belonging is decided by looking up the node's value and comparing the node found. Looking up 5
  // finds the first node, so the second is refused although it is in the list, and so is the 5 of
  // the other list.
  CircularLinkedList<int> list{5, 5};
  CircularLinkedList<int> other{5};
  try {
    list.AddAfter(list[1], 6);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Node doesn't belongs to this list");
  }
  EXPECT_THROW(list.AddBefore(other.First(), 6), std::logic_error);
  // The cast names the node overload, as a value overload exists as well.
  EXPECT_THROW(list.AddAfter(static_cast<CircularLinkedList<int>::Node*>(nullptr), 6), std::invalid_argument);
  EXPECT_EQ(Forward(list), (std::vector<int>{5, 5}));
}

TEST(CircularLinkedList, RemoveNodeMovesEndsAndRefusesForeignNodes) {
  CircularLinkedList<int> list{1, 2, 3, 4};
  CircularLinkedList<int> other{2};
  EXPECT_TRUE(list.RemoveHead());
  EXPECT_EQ(list.First()->Value(), 2);
  EXPECT_TRUE(list.RemoveTail());
  EXPECT_EQ(list.Last()->Value(), 3);
  ExpectRing(list);
  // Both lists hold a 2 at this point, so an equal value is not enough to pass as a node of this
  // list.
  EXPECT_THROW(list.RemoveNode(other.First()), std::logic_error);
  EXPECT_THROW(list.RemoveNode(nullptr), std::invalid_argument);
  EXPECT_EQ(Forward(list), (std::vector<int>{2, 3}));
  EXPECT_EQ(Forward(other), (std::vector<int>{2}));
}

TEST(CircularLinkedList, RemoveAllKeepsTheOthersInOrder) {
  // The 7 stands at the head, at the tail and between the others, so the removal has to move both
  // ends as well as close inner gaps.
  CircularLinkedList<int> list{7, 1, 7, 2, 7, 3, 7};
  list.RemoveAll(7);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(list.Remove(7));
  ExpectRing(list);
}

TEST(CircularLinkedList, ComparerDecidesEquality) {
  auto sameLetters = [](const std::string& a, const std::string& b) {
    // Comparing the lengths first keeps the index within both strings below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (std::tolower(a[i]) != std::tolower(b[i])) return false;
    }
    return true;
  };
  CircularLinkedList<std::string> list(std::vector<std::string>{"Knife", "Gun"}, sameLetters);
  EXPECT_TRUE(list.Contains("GUN"));
  EXPECT_EQ(list.Find("knife"), list.First());
  CircularLinkedList<std::string> copy(list);  // from a non-const list
  EXPECT_TRUE(copy.Contains("GUN")) << "a copy keeps the comparer";
  // An empty comparer is refused on construction, not at the first comparison.
  EXPECT_THROW(CircularLinkedList<int>(CircularLinkedList<int>::Comparer{}), std::invalid_argument);
}

TEST(CircularLinkedList, CopyToChecksIndexAndRoom) {
  CircularLinkedList<int> list{1, 2, 3};
  std::vector<int> array(5, 0);
  // Three values from index 2 fill slots 2 to 4 of five, an exact fit.
  list.CopyTo(array, 2);
  EXPECT_EQ(array, (std::vector<int>{0, 0, 1, 2, 3}));
  EXPECT_THROW(list.CopyTo(array, -1), std::out_of_range);
  EXPECT_THROW(list.CopyTo(array, 6), std::out_of_range);
  // Index 3 exists but leaves two slots for three values, so it is the room that is refused, with
  // another exception type than a bad index.
  EXPECT_THROW(list.CopyTo(array, 3), std::invalid_argument);
  CircularLinkedList<int> empty;
  std::vector<int> none;
  empty.CopyTo(none, 0);  // nothing to write, nothing to refuse
}

TEST(CircularLinkedList, CopiesAreDeepAndMovesKeepNodesUsable) {
  CircularLinkedList<int> list{1, 2, 3};
  CircularLinkedList<int> copy = list;
  copy.AddLast(4);
  EXPECT_EQ(Forward(list), (std::vector<int>{1, 2, 3}));
  // Taken before the move, to show that moving hands over the nodes themselves and does not make
  // new ones.
  auto* two = list[1];
  CircularLinkedList<int> moved = std::move(list);
  EXPECT_TRUE(moved.RemoveNode(two));  // the node now belongs to the list it moved into
  EXPECT_EQ(Forward(moved), (std::vector<int>{1, 3}));
  ExpectRing(moved);
}

TEST(CircularLinkedList, LongListsClearWithoutDeepRecursion) {
  CircularLinkedList<int> list;
  // If each node released the next from its own destructor, half a million nested calls could
  // exhaust the stack. Clearing has to go node by node instead.
  for (int i = 0; i < 500'000; ++i) list.AddLast(i);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  // A cleared list must be ready for use again, with a proper ring of one.
  list.AddLast(1);
  ExpectRing(list);
}
