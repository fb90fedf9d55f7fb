/*
 * Exercises a doubly linked List whose nodes come from a ListNodeFactory. A typical test fills a
 * list, changes it, then compares its values, links and change stamp, the number of live nodes in
 * the factory and the asserts that the capture recorded. The stamp ties these together: iterators
 * carry the stamp of their list as their context, so a position saved before a change is reported
 * when it is compared later. Factories must outlive the lists that use them, which is why they are
 * declared first. The last tests cover values with destructors and the archived form.
 */
#include "Core/Type/List.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RecordingArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A sort key with a tag, to tell equal keys apart.
struct ListKeyed
{
    // Equality takes in both fields while KeyLess looks at the key alone, so comparing whole
    // vectors reveals two equal keys that changed places.
    int32_t key = 0;
    int32_t tag = 0;
    bool operator==(const ListKeyed& rhs) const { return key == rhs.key && tag == rhs.tag; }
};

// A record as the lists of states hold them, archived field by field.
struct PendingRecord : public Archivable
{
    int32_t source = 0;
    float amount = 0.f;

    // A single Visit serves writing and reading, so the order of the fields cannot differ between
    // the two directions. Reordering the calls in Visit changes the archived form.
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("source", source);
        io.Float("amount", amount);
    }
};

// Strict comparison: for equal keys neither side is less, which is what lets Sort and Merge keep
// their relative order.
bool KeyLess(const ListKeyed& lhs, const ListKeyed& rhs)
{
    return lhs.key < rhs.key;
}
bool IntLess(int32_t lhs, int32_t rhs)
{
    return lhs < rhs;
}

// Copies the values by a forward walk from Begin to End. The comparison with End checks the stamp
// at each step, so the walk itself would report a list that changed under it.
template <typename T>
std::vector<T> Values(List<T>& list)
{
    std::vector<T> values;
    for (typename List<T>::Iterator i = list.Begin(); i != list.End(); ++i)
        values.push_back(*i);
    return values;
}

// Walks the links both ways and checks them against the count.
template <typename T>
bool IsLinkedConsistently(List<T>& list)
{
    int32_t forward = 0;
    for (typename List<T>::Iterator i = list.Begin(); i != list.End(); ++i)
        ++forward;
    // This comes before the backward walk, which relies on Count() to find the last element.
    if (forward != list.Count())
        return false;
    // An empty list has no last element; without this exit the next step would ask for index -1.
    if (list.IsEmpty())
        return list.Begin() == list.End();
    // The backward walk starts at the last element and not at End(), because decrementing End() is
    // reported and does not lead to the last element.
    typename List<T>::Iterator last = list.IteratorAt(list.Count() - 1);
    // Starts at 1 because the last element is counted before the first step: with three elements
    // the loop steps from index 2 to 0, two steps, and ends at 3.
    int32_t backward = 1;
    for (typename List<T>::Iterator i = last; i != list.Begin(); --i)
        ++backward;
    return backward == list.Count();
}

// Builds a list by appending in the given order. The result is returned by value and keeps the
// factory, which the caller must keep alive. Tests that depend on the stamp read it from the
// result instead of expecting a fixed number.
List<int32_t> MakeList(ListNodeFactory& factory, std::initializer_list<int32_t> values)
{
    List<int32_t> list(&factory);
    for (int32_t value : values)
        list.PushBack(value);
    return list;
}

class ListTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order: the factory goes first, while the registry and the
    // capture still exist to take its removal and its reports. Lists local to a test body are gone
    // before that.
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    // The node size fits int32_t elements. Tests with other element types make a factory of their
    // own with the matching kNodeSize.
    ListNodeFactory factory{"TestListNodeFactory", List<int32_t>::kNodeSize, 64};
};
}

TEST_F(ListTest, NewListIsEmpty)
{
    List<int32_t> list(&factory);
    EXPECT_EQ(0, list.Count());
    EXPECT_TRUE(list.IsEmpty());
    // The stamp starts at -1, so the first insertion brings it to 0.
    EXPECT_EQ(-1, list.ChangeStamp());
    EXPECT_TRUE(list.Begin() == list.End());
    // Begin and End of an empty list are the same position, index 0.
    EXPECT_EQ(0, list.Begin().Index());
    EXPECT_EQ(0, list.End().Index());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, PushBackKeepsOrderAndTakesNodesFromTheFactory)
{
    List<int32_t> list(&factory);
    list.PushBack(10);
    list.PushBack(20);
    int32_t& third = list.PushBack(30);
    EXPECT_EQ(30, third);
    EXPECT_EQ((std::vector<int32_t>{10, 20, 30}), Values(list));
    // Three insertions from -1 give 2.
    EXPECT_EQ(2, list.ChangeStamp());
    // One node per element; the list takes no extra node for its end.
    EXPECT_EQ(3u, factory.ObjectCount());
    EXPECT_TRUE(IsLinkedConsistently(list));

    list.Clear();
    EXPECT_EQ(0u, factory.ObjectCount());
    // Clear raises the stamp by the number of elements removed: 2 + 3 = 5.
    EXPECT_EQ(5, list.ChangeStamp());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, InsertBeforePositions)
{
    List<int32_t> list(&factory);
    // In an empty list Begin() equals End(), so this also covers insertion at the end of nothing.
    List<int32_t>::Iterator first = list.Insert(list.Begin(), 2);
    EXPECT_EQ(2, *first);
    EXPECT_EQ(0, first.Index());
    EXPECT_TRUE(list.IteratorAt(0) == list.Begin());

    list.Insert(list.Begin(), 1);
    list.Insert(list.End(), 4);
    // The list is 1, 2, 4 here and index 2 is the 4. The 3 goes in before it, takes over index 2
    // and moves the 4 to index 3.
    List<int32_t>::Iterator inserted = list.Insert(list.IteratorAt(2), 3);
    EXPECT_EQ(2, inserted.Index());
    // The returned iterator carries the stamp from after the insertion, so it can be compared at
    // once without a report.
    EXPECT_EQ(list.ChangeStamp(), inserted.Context());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Values(list));
    EXPECT_TRUE(IsLinkedConsistently(list));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, EraseGivesTheFollowingPosition)
{
    List<int32_t> only = MakeList(factory, {7});
    // With the sole element gone there is no following one, so the result is the end.
    List<int32_t>::Iterator next = only.Erase(only.Begin());
    EXPECT_TRUE(next == only.End());
    EXPECT_TRUE(only.IsEmpty());
    EXPECT_TRUE(IsLinkedConsistently(only));

    List<int32_t> list = MakeList(factory, {1, 2, 3, 4});
    // Removing the 2 at index 1 moves the 3 down into that index, so the returned position keeps
    // the index of the erased one.
    next = list.Erase(list.IteratorAt(1));
    EXPECT_EQ(3, *next);
    EXPECT_EQ(1, next.Index());
    // The list is 1, 3, 4 now, so index 2 is the last element and the result is the end.
    next = list.Erase(list.IteratorAt(2));
    EXPECT_TRUE(next == list.End());
    EXPECT_EQ((std::vector<int32_t>{1, 3}), Values(list));
    EXPECT_TRUE(IsLinkedConsistently(list));
    // The first list is empty by now; the two live nodes hold 1 and 3.
    EXPECT_EQ(2u, factory.ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, ClearOfAnEmptyListChangesNothing)
{
    List<int32_t> list(&factory);
    list.Clear();
    // With nothing removed the stamp stays, so iterators taken earlier remain comparable.
    EXPECT_EQ(-1, list.ChangeStamp());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, ComparingAnIteratorAcrossAChangeIsReported)
{
    List<int32_t> list = MakeList(factory, {1, 2, 3});
    List<int32_t>::Iterator stale = list.Begin();
    list.PushBack(4);
    // The mismatch is reported but the comparison still gives an answer: the saved position is on
    // the 1 and not at the end.
    EXPECT_FALSE(stale == list.End());
    EXPECT_TRUE(stale != list.End());
    // One report for == and one for !=, since each operator was used once on the stale iterator.
    EXPECT_EQ((Strings{"context == rhs.context", "context == rhs.context"}), capture.Asserts());
}

TEST_F(ListTest, ErasingUnderALoopIsReportedOncePerComparison)
{
    // Continuing from the position Erase gives is clean.
    List<int32_t> list = MakeList(factory, {1, 2, 3});
    // There is no increment: Erase returns the next position with the current stamp, so the
    // following comparison with End() finds matching contexts.
    for (List<int32_t>::Iterator i = list.Begin(); i != list.End();)
        i = list.Erase(i);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(capture.IsClean());

    // A saved position compared with a fresh end after the list changed is not.
    list = MakeList(factory, {1, 2, 3});
    int32_t comparisons = 0;
    // The comma operator counts each evaluation of the condition. The first comparison comes
    // before the change and matches. The second, on the 2, and the third, at the end, use the old
    // stamp and are reported, which makes three comparisons and two reports.
    for (List<int32_t>::Iterator saved = list.Begin(); ++comparisons, saved != list.End(); ++saved)
    {
        // The erased element is the 3 at index 2, not the one the saved iterator stands on, so its
        // node stays alive and the iterator can still advance.
        if (*saved == 1)
            list.Erase(list.IteratorAt(2));
    }
    EXPECT_EQ(3, comparisons);
    EXPECT_EQ((Strings{"context == rhs.context", "context == rhs.context"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Values(list));
}

TEST_F(ListTest, ForEachValueVisitsTheElementsInOrderAfterChanges)
{
    List<int32_t> list = MakeList(factory, {3, 1, 2});
    // The steps give 1, 2, then 7, 1, 2, then 7, 1, 2, 9.
    list.Erase(list.Begin());
    list.Insert(list.Begin(), 7);
    list.PushBack(9);
    std::vector<int32_t> visited;
    list.ForEachValue([&visited](int32_t value) { visited.push_back(value); });
    EXPECT_EQ((std::vector<int32_t>{7, 1, 2, 9}), visited);
    list.Clear();
    list.ForEachValue([&visited](int32_t value) { visited.push_back(value); });
    // The count stays at four because an empty list never calls the function.
    EXPECT_EQ(4u, visited.size());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, RemoveAndTryRemove)
{
    List<int32_t> list = MakeList(factory, {1, 2, 3, 2});
    // Takes out the first match alone. The 2 at index 1 goes, the one at the end stays, and the
    // result stands on the 3.
    List<int32_t>::Iterator next = list.Remove(2);
    EXPECT_EQ(3, *next);
    EXPECT_EQ((std::vector<int32_t>{1, 3, 2}), Values(list));

    const int32_t stamp = list.ChangeStamp();
    // TryRemove treats a missing value as a normal result: it returns false, reports nothing and
    // leaves the stamp alone.
    EXPECT_FALSE(list.TryRemove(9));
    EXPECT_EQ(stamp, list.ChangeStamp());
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(list.TryRemove(2));
    EXPECT_EQ((std::vector<int32_t>{1, 3}), Values(list));

    // Remove expects the value to be there. A missing one is reported, and the list stays as it
    // was.
    list.Remove(9);
    EXPECT_EQ((Strings{"i != End()"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 3}), Values(list));
    EXPECT_TRUE(IsLinkedConsistently(list));
}

TEST_F(ListTest, FindAndContains)
{
    List<int32_t> list = MakeList(factory, {5, 6, 7, 6});
    List<int32_t>::Iterator found = list.Find(list.Begin(), list.End(), 6);
    EXPECT_EQ(1, found.Index());
    // The search starts at index 2 and so passes over the 6 at index 1. The index in the result
    // counts from the start of the list, not of the range.
    List<int32_t>::Iterator second = list.Find(list.IteratorAt(2), list.End(), 6);
    EXPECT_EQ(3, second.Index());
    // The end of the range is excluded. The range holds just the 5, and although its end stands on
    // a 6, the result is that end, meaning not found.
    EXPECT_TRUE(list.Find(list.Begin(), list.IteratorAt(1), 6) == list.IteratorAt(1));
    EXPECT_TRUE(list.Contains(7));
    EXPECT_FALSE(list.Contains(8));
    // The const list goes through the const forms of Begin, End and Find.
    const List<int32_t>& constList = list;
    EXPECT_EQ(2, constList.Find(constList.Begin(), constList.End(), 7).Index());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, EndPositionIsReportedAndTheListStaysIntact)
{
    List<int32_t> list = MakeList(factory, {1, 2});
    List<int32_t>::Iterator end = list.End();
    // Dereferencing the end gives a reference to a dummy value, so the write below lands in no
    // element.
    int32_t& dummy = *end;
    dummy = 99;
    ++end;
    --end;
    list.Erase(end);
    // Four reports for four uses of the end: the dereference, the increment, the decrement and the
    // Erase. None of them moves the position or changes the list.
    EXPECT_EQ((Strings{"node != NULL", "node != NULL", "node != NULL", "node != NULL"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Values(list));
    EXPECT_TRUE(IsLinkedConsistently(list));
    capture.Clear();

    // A stale dummy write never shows in a later failed read.
    EXPECT_EQ(0, *list.End());
    capture.Clear();

    // Index 5 is beyond a list of two. The walk stops at the end and reports once.
    List<int32_t>::Iterator past = list.IteratorAt(5);
    EXPECT_TRUE(past == list.End());
    EXPECT_EQ((Strings{"iter != End()"}), capture.Asserts());
}

TEST_F(ListTest, DecrementStepsBackAndLowersTheIndex)
{
    List<int32_t> list = MakeList(factory, {1, 2, 3});
    List<int32_t>::Iterator i = list.IteratorAt(2);
    // From index 2 to index 1, where the value is 2; stepping back keeps node and index in step.
    --i;
    EXPECT_EQ(2, *i);
    EXPECT_EQ(1, i.Index());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, AddUniqueReportsADuplicateAndAppendsIt)
{
    List<int32_t> list = MakeList(factory, {1});
    list.AddUnique(2);
    EXPECT_TRUE(capture.IsClean());
    // The check reports and does not prevent: the second 1 is still appended. Code that needs
    // unique values has to ask Contains first.
    list.AddUnique(1);
    EXPECT_EQ((Strings{"!Contains(data)"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 1}), Values(list));
}

TEST_F(ListTest, ListWithoutAFactoryRefusesToInsert)
{
    List<int32_t> list;
    list.PushBack(1);
    list.Insert(list.Begin(), 2);
    EXPECT_FALSE(list.HasFreeNode());
    // A pointer result lets TryPushBack answer a failure with null, where PushBack has to return a
    // reference even though nothing was stored.
    EXPECT_EQ(nullptr, list.TryPushBack(3));
    // Five reports for four calls: PushBack leads to two, the missing factory and then the missing
    // node, and the other three calls to one each.
    EXPECT_EQ((Strings{"nodeFactory != NULL", "node != NULL", "nodeFactory != NULL", "nodeFactory != NULL",
                       "nodeFactory != NULL"}),
              capture.Asserts());
    EXPECT_TRUE(list.IsEmpty());
    // No refused insertion touched the stamp.
    EXPECT_EQ(-1, list.ChangeStamp());
}

TEST_F(ListTest, FactoryOfAListThatHoldsNodesStays)
{
    ListNodeFactory other("OtherListNodeFactory", List<int32_t>::kNodeSize, 4);
    List<int32_t> list = MakeList(factory, {1});
    // Refused while the list holds a node, because that node has to go back to the factory it came
    // from.
    list.SetNodeFactory(&other);
    EXPECT_EQ((Strings{"Count() == 0"}), capture.Asserts());
    EXPECT_EQ(&factory, list.NodeFactory());
    list.Clear();
    EXPECT_EQ(0u, factory.ObjectCount());
    // Empty again, the list has nothing to give back and takes the new factory without a further
    // report.
    list.SetNodeFactory(&other);
    EXPECT_EQ(&other, list.NodeFactory());
    EXPECT_EQ(1u, capture.Asserts().size());
}

TEST_F(ListTest, CopyAndAssignment)
{
    List<int32_t> source = MakeList(factory, {1, 2, 3});
    // The copy takes nodes of its own from the source's factory, as the count of 12 below
    // confirms.
    List<int32_t> copy(source);
    EXPECT_EQ(&factory, copy.NodeFactory());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(copy));

    // An empty list without a factory takes the copy's.
    List<int32_t> assigned;
    assigned = source;
    EXPECT_EQ(&factory, assigned.NodeFactory());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(assigned));

    List<int32_t> shorter = MakeList(factory, {9});
    shorter = source;
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(shorter));

    const int32_t stamp = source.ChangeStamp();
    List<int32_t>& self = source;
    // Assigning a list to itself must be a no-op: clearing the target first would destroy the
    // values about to be copied.
    source = self;
    EXPECT_EQ(stamp, source.ChangeStamp());
    // Four lists of three elements each: source, copy, assigned and shorter.
    EXPECT_EQ(12u, factory.ObjectCount());
    EXPECT_TRUE(capture.IsClean());

    // Between families the copy keeps its own factory, so every node goes back where it came from.
    ListNodeFactory other("OtherListNodeFactory", List<int32_t>::kNodeSize, 4);
    List<int32_t> foreign = MakeList(other, {7, 8});
    // The mismatch is reported, yet the values are copied: the two old nodes are replaced by three
    // from the list's own factory, and the first factory stays at 12.
    foreign = source;
    EXPECT_EQ((Strings{"nodeFactory == copy.nodeFactory"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(foreign));
    EXPECT_EQ(3u, other.ObjectCount());
    EXPECT_EQ(12u, factory.ObjectCount());
}

TEST_F(ListTest, SwapExchangesNodesAndRaisesBothStamps)
{
    List<int32_t> a = MakeList(factory, {1, 2});
    List<int32_t> b = MakeList(factory, {3});
    const int32_t stampA = a.ChangeStamp();
    const int32_t stampB = b.ChangeStamp();
    a.Swap(b);
    EXPECT_EQ((std::vector<int32_t>{3}), Values(a));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Values(b));
    // The stamps are raised, not exchanged, so iterators taken from either list before the swap
    // count as stale.
    EXPECT_EQ(stampA + 1, a.ChangeStamp());
    EXPECT_EQ(stampB + 1, b.ChangeStamp());
    EXPECT_TRUE(capture.IsClean());

    ListNodeFactory other("OtherListNodeFactory", List<int32_t>::kNodeSize, 4);
    List<int32_t> foreign = MakeList(other, {7});
    // Exchanging nodes between factories would send them back to the wrong one, so this swap is
    // reported and neither list changes.
    a.Swap(foreign);
    EXPECT_EQ((Strings{"list0->nodeFactory == list1->nodeFactory"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{3}), Values(a));
    EXPECT_EQ((std::vector<int32_t>{7}), Values(foreign));
}

TEST_F(ListTest, SpliceMovesARunWithoutTouchingTheStamps)
{
    List<int32_t> source = MakeList(factory, {1, 2, 3, 4, 5});
    List<int32_t> target = MakeList(factory, {10, 20});
    const int32_t sourceStamp = source.ChangeStamp();
    const int32_t targetStamp = target.ChangeStamp();
    const uint32_t nodesInUse = factory.ObjectCount();

    // Moves the run from index 1 up to but not including index 4, the values 2, 3 and 4, in front
    // of the 20. The caller supplies the run's length, here 4 - 1 = 3, and both counts are
    // adjusted by it.
    target.Splice(target.IteratorAt(1), source, source.IteratorAt(1), source.IteratorAt(4), 3);
    EXPECT_EQ((std::vector<int32_t>{1, 5}), Values(source));
    EXPECT_EQ((std::vector<int32_t>{10, 2, 3, 4, 20}), Values(target));
    EXPECT_EQ(2, source.Count());
    EXPECT_EQ(5, target.Count());
    EXPECT_TRUE(IsLinkedConsistently(source));
    EXPECT_TRUE(IsLinkedConsistently(target));
    // Because the stamps stay, positions saved before a splice still compare without a report,
    // even though indexes shift: the 20 moved from index 1 to index 4.
    EXPECT_EQ(sourceStamp, source.ChangeStamp());
    EXPECT_EQ(targetStamp, target.ChangeStamp());
    // Nodes are relinked, not copied, so the factory sees no allocation or release.
    EXPECT_EQ(nodesInUse, factory.ObjectCount());

    // Runs at the ends and into an empty list.
    List<int32_t> empty(&factory);
    // The target has five elements, so the run from index 3 to the end has length 5 - 3 = 2.
    // Destination Begin and End coincide in the empty list.
    empty.Splice(empty.End(), target, target.IteratorAt(3), target.End(), 2);
    EXPECT_EQ((std::vector<int32_t>{4, 20}), Values(empty));
    target.Splice(target.Begin(), empty, empty.Begin(), empty.End(), 2);
    EXPECT_EQ((std::vector<int32_t>{4, 20, 10, 2, 3}), Values(target));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(IsLinkedConsistently(target));
    EXPECT_TRUE(IsLinkedConsistently(empty));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, SpliceThatDoesNotCheckOutMovesNothing)
{
    List<int32_t> source = MakeList(factory, {1, 2, 3});
    List<int32_t> target = MakeList(factory, {9});

    // The stated length 2 does not match the real distance 3 - 0 = 3, so the counts would go
    // wrong; the splice is refused.
    target.Splice(target.End(), source, source.Begin(), source.End(), 2);
    // The length is right here; it is refused because source and target are the same list.
    source.Splice(source.End(), source, source.Begin(), source.IteratorAt(1), 1);
    // An empty run is valid and does nothing, which is why three calls give two reports.
    target.Splice(target.End(), source, source.End(), source.End(), 0);
    EXPECT_EQ((Strings{"srcDistance == (srcEnd.index - srcBegin.index)", "dstList != srcList"}), capture.Asserts());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Values(source));
    EXPECT_EQ((std::vector<int32_t>{9}), Values(target));
}

TEST_F(ListTest, MergeIsStableAndEmptiesTheSource)
{
    ListNodeFactory keyed("KeyedListNodeFactory", List<ListKeyed>::kNodeSize, 16);
    List<ListKeyed> target(&keyed);
    List<ListKeyed> from(&keyed);
    for (int32_t key : {1, 3, 5})
        target.PushBack({key, 0});
    for (int32_t key : {2, 3, 4})
        from.PushBack({key, 1});
    // Taken after filling, since the appends raise the stamp and the merge must not.
    const int32_t stamp = target.ChangeStamp();

    // Both lists are already in key order, which the merge relies on. For the key 3, present in
    // both, the target's element with tag 0 comes before the source's with tag 1.
    target.Merge(from, KeyLess);
    EXPECT_EQ((std::vector<ListKeyed>{{1, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 1}, {5, 0}}), Values(target));
    EXPECT_TRUE(from.IsEmpty());
    EXPECT_EQ(0, from.Count());
    EXPECT_EQ(stamp, target.ChangeStamp());
    EXPECT_TRUE(IsLinkedConsistently(target));
    EXPECT_TRUE(IsLinkedConsistently(from));

    // What the target cannot take before its end goes to the end.
    from.PushBack({7, 1});
    from.PushBack({8, 1});
    // Both keys are above the target's last key 5, so the rest of the source is attached at the
    // end: 6 + 2 = 8 elements.
    target.Merge(from, KeyLess);
    EXPECT_EQ(8, target.Count());
    EXPECT_EQ(8, target.IteratorAt(7)->key);

    // Merging a list into itself is reported and leaves it as it was.
    target.Merge(target, KeyLess);
    EXPECT_EQ((Strings{"mergeToList != mergeFromList"}), capture.Asserts());
    EXPECT_EQ(8, target.Count());
}

TEST_F(ListTest, SortOfShortListsChangesNothing)
{
    List<int32_t> empty(&factory);
    // Nothing to order with fewer than two elements, so no relinking takes place and the stamp
    // stays.
    empty.Sort(IntLess);
    EXPECT_EQ(-1, empty.ChangeStamp());
    List<int32_t> one = MakeList(factory, {4});
    const int32_t stamp = one.ChangeStamp();
    one.Sort(IntLess);
    EXPECT_EQ(stamp, one.ChangeStamp());
    EXPECT_EQ((std::vector<int32_t>{4}), Values(one));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, SortIsStableAndRelinksOnly)
{
    ListNodeFactory keyed("KeyedListNodeFactory", List<ListKeyed>::kNodeSize, 1000);
    // Sizes across several bins, with many equal keys.
    for (int32_t size : {2, 5, 17, 64, 333})
    {
        // The list dies at the end of each round and gives its nodes back, so the live count
        // checked below belongs to the current round alone.
        List<ListKeyed> list(&keyed);
        std::vector<ListKeyed> expected;
        // A fixed seed per size makes a failure repeatable. The arithmetic is unsigned, so its
        // overflow wraps by definition.
        uint32_t state = 12345u + static_cast<uint32_t>(size);
        for (int32_t i = 0; i < size; ++i)
        {
            state = state * 1103515245u + 12345u;
            // Keys fall in 0 to 6, so with 333 elements at least 48 share a key. The tag is the
            // insertion position, which makes any reordering of equal keys visible.
            const ListKeyed value{static_cast<int32_t>((state >> 16) % 7), i};
            list.PushBack(value);
            expected.push_back(value);
        }
        // The standard stable sort serves as the reference, tags included.
        std::stable_sort(expected.begin(), expected.end(), KeyLess);
        const int32_t stamp = list.ChangeStamp();
        // The sizes rise from round to round, so filling the list has just set a new peak. A
        // single temporary node taken by the sort would push it higher; with falling sizes an
        // older peak could hide that.
        const uint32_t peak = keyed.PeakObjectCount();

        list.Sort(KeyLess);
        EXPECT_EQ(expected, Values(list)) << size;
        EXPECT_EQ(size, list.Count());
        // The whole sort counts as one change, whatever the size.
        EXPECT_EQ(stamp + 1, list.ChangeStamp());
        EXPECT_EQ(peak, keyed.PeakObjectCount());
        EXPECT_EQ(static_cast<uint32_t>(size), keyed.ObjectCount());
        EXPECT_TRUE(IsLinkedConsistently(list));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, TryPushBackStaysOffTheHeapWhilePushBackOverflows)
{
    ListNodeFactory small("SmallListNodeFactory", List<int32_t>::kNodeSize, 2);
    List<int32_t> list(&small);
    EXPECT_NE(nullptr, list.TryPushBack(1));
    EXPECT_TRUE(list.HasFreeNode());
    EXPECT_NE(nullptr, list.TryPushBack(2));
    EXPECT_FALSE(list.HasFreeNode());

    const int32_t stamp = list.ChangeStamp();
    // With both slots taken TryPushBack returns null, reports nothing and leaves list and stamp
    // alone.
    EXPECT_EQ(nullptr, list.TryPushBack(3));
    EXPECT_EQ(stamp, list.ChangeStamp());
    EXPECT_EQ(2, list.Count());

    // PushBack succeeds where TryPushBack refused: its node comes from the heap.
    list.PushBack(3);
    list.PushBack(4);
    // Both later nodes came from the heap, but the warning is printed for the first one alone.
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Values(list));
    EXPECT_EQ((Strings{"*** Warning: Pool(SmallListNodeFactory) has run out of allocated memory.  new/delete is being "
                       "used as a fallback...\n"}),
              capture.Prints());
    // Erasing the heap nodes gives them back to the heap.
    list.Clear();
    // Heap nodes are counted along with the slots, so the count drops from 4 to 0.
    EXPECT_EQ(0u, small.ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, ListsOfRecordsDestroyTheirValues)
{
    ListNodeFactory strings("StringListNodeFactory", List<std::string>::kNodeSize, 4);
    {
        // The inner scope ends the list before the factory's count is checked.
        List<std::string> list(&strings);
        // Strings this long do not fit inside the string object and own a heap buffer, so a
        // skipped destructor would leak.
        list.PushBack(std::string(100, 'a'));
        list.PushBack(std::string(200, 'b'));
        list.Erase(list.Begin());
        EXPECT_EQ(std::string(200, 'b'), *list.Begin());
    }
    // The sanitizer reports the strings' buffers if a value was not destroyed.
    EXPECT_EQ(0u, strings.ObjectCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, ArchiveFormIsTheCountThenEachRecord)
{
    ListNodeFactory records("PendingRecordListNodeFactory", List<PendingRecord>::kNodeSize, 8);
    List<PendingRecord> list(&records);
    // PushBack without an argument appends a default element and returns a reference to fill in;
    // the amount here stays 0.
    list.PushBack().source = 3;
    PendingRecord& second = list.PushBack();
    second.source = 5;
    second.amount = 2.5f;

    RecordingArchive archive;
    WriteList(archive, "pendingDamageCount", "pendingDamage", list);
    // Each record stands between two entries with the element label, one opening and one closing
    // it, so two records give 1 + 2 * 4 = 9 entries.
    EXPECT_EQ((Strings{"pendingDamageCount", "pendingDamage", "source", "amount", "pendingDamage", "pendingDamage",
                       "source", "amount", "pendingDamage"}),
              archive.Labels());
    EXPECT_EQ("2", archive.Entries()[0].value);

    List<PendingRecord> read(&records);
    // A leftover element shows that reading replaces the contents: the count afterwards is 2, not
    // 3.
    read.PushBack().source = 99;
    ReadList(archive, "pendingDamageCount", "pendingDamage", read);
    ASSERT_EQ(2, read.Count());
    EXPECT_EQ(3, read.IteratorAt(0)->source);
    EXPECT_EQ(5, read.IteratorAt(1)->source);
    EXPECT_EQ(2.5f, read.IteratorAt(1)->amount);
    // The reader consumed exactly what was written, with no entry left over.
    EXPECT_TRUE(archive.IsAtEnd());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ListTest, ArchiveCountOfZeroOrTooLargeEmptiesTheList)
{
    // 100001 is above the count that ReadList accepts. It is handled like zero: the list is
    // emptied, the value that follows is not stored, and no assert is raised.
    for (const char* countText : {"0", "100001"})
    {
        List<int32_t> list = MakeList(factory, {1, 2});
        RecordingArchive archive;
        archive.AddEntry("idCount", countText);
        archive.AddEntry("id", "7");
        ReadList(archive, "idCount", "id", list);
        EXPECT_TRUE(list.IsEmpty()) << countText;
        EXPECT_EQ(0u, factory.ObjectCount());
    }
    EXPECT_TRUE(capture.IsClean());
}
