// The program's doubly linked list. Its nodes come from the ListNodeFactory of
// the list's family, never from the general heap directly. Every list carries a
// change stamp that its iterators copy: comparing an iterator made before a
// change with one made after it is reported, which catches a loop over a list
// that was modified under it.
//
// Lists that exchange nodes (swap, splice, merge, sort, assignment) must share
// one node factory. Misuse is reported by assertion and the list stays intact.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/DummyElement.h"
#include "Core/Type/ListNodeFactory.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

template <typename T>
class List
{
private:
    struct Node
    {
        Node* next;
        Node* prev;
        T value;
    };

public:
    // Bytes per node: the slot size of the family's node factory.
    static constexpr uint32_t kNodeSize = sizeof(Node);

    // A position in the list; IsConst gives read-only access to the values.
    template <bool IsConst>
    class BasicIterator
    {
        using NodePointer = std::conditional_t<IsConst, const Node*, Node*>;
        using Value = std::conditional_t<IsConst, const T, T>;

    public:
        BasicIterator() = default;
        // A read-only position from a modifying one.
        // (A template, so the implicit copy of each kind stays.)
        template <bool IsOtherConst, typename = std::enable_if_t<IsConst && !IsOtherConst>>
        BasicIterator(const BasicIterator<IsOtherConst>& iterator)
            : index(iterator.index)
            , context(iterator.context)
            , node(iterator.node)
        {
        }

        Value& operator*() const
        {
            if (!ASSERT(node != NULL))
                return DummyElement<T>();
            return node->value;
        }
        Value* operator->() const { return &**this; }

        BasicIterator& operator++()
        {
            if (ASSERT(node != NULL))
            {
                node = node->next;
                ++index;
            }
            return *this;
        }
        BasicIterator operator++(int)
        {
            BasicIterator previous = *this;
            ++*this;
            return previous;
        }
        BasicIterator& operator--()
        {
            if (ASSERT(node != NULL))
            {
                node = node->prev;
                --index;
            }
            return *this;
        }
        BasicIterator operator--(int)
        {
            BasicIterator previous = *this;
            --*this;
            return previous;
        }

        bool operator==(const BasicIterator& rhs) const
        {
            HasSameContext(rhs);
            return node == rhs.node;
        }

        // Position counted from the first node; the end carries the count when it was made.
        int32_t Index() const { return index; }
        // The list's change stamp when the position was made.
        int32_t Context() const { return context; }

    private:
        friend class List;
        friend class BasicIterator<true>;
        // A position made before the list changed must not be compared with one made after.
        bool HasSameContext(const BasicIterator& rhs) const { return ASSERT(context == rhs.context); }
        BasicIterator(int32_t index, int32_t context, NodePointer node)
            : index(index)
            , context(context)
            , node(node)
        {
        }

        int32_t index = 0;
        int32_t context = -1;
        NodePointer node = nullptr;
    };
    using Iterator = BasicIterator<false>;
    using ConstIterator = BasicIterator<true>;

    explicit List(ListNodeFactory* nodeFactory = nullptr)
        : nodeFactory(nodeFactory)
    {
    }

    List(const List& copy)
        : nodeFactory(copy.nodeFactory)
    {
        InsertRange(End(), copy.Begin(), copy.End());
    }

    ~List() { Clear(); }

    List& operator=(const List& copy)
    {
        if (nodeFactory == NULL)
        {
            if (!IsEmpty())
                ASSERT(Count() == 0);
            nodeFactory = copy.nodeFactory;
        }
        // The nodes stay with this list's own factory either way.
        ASSERT(nodeFactory == copy.nodeFactory);
        if (this == &copy)
            return *this;
        EraseRange(Begin(), End());
        InsertRange(End(), copy.Begin(), copy.End());
        return *this;
    }

    // A list that holds nodes keeps its factory: its nodes must go back where they came from.
    void SetNodeFactory(ListNodeFactory* factory)
    {
        if (!IsEmpty() && factory != nodeFactory && !ASSERT(Count() == 0))
            return;
        nodeFactory = factory;
    }
    ListNodeFactory* NodeFactory() const { return nodeFactory; }

    int32_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    int32_t ChangeStamp() const { return changeStamp; }

    Iterator Begin() { return Iterator(0, changeStamp, firstNode); }
    Iterator End() { return Iterator(count, changeStamp, nullptr); }
    ConstIterator Begin() const { return ConstIterator(0, changeStamp, firstNode); }
    ConstIterator End() const { return ConstIterator(count, changeStamp, nullptr); }
    // For range loops over a list the loop does not change: a change under the walk is reported
    // by the iterators' stamp check when the walk compares with its end.
    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }
    ConstIterator begin() const { return Begin(); }
    ConstIterator end() const { return End(); }

    // The position with index i; past the last element the end, after a report.
    Iterator IteratorAt(int32_t i)
    {
        Iterator iter = Begin();
        for (int32_t step = 0; step < i && iter.node != nullptr; ++step)
            ++iter;
        ASSERT(iter != End());
        return iter;
    }

    // Inserts a copy of value before position (at the end for the end position)
    // and gives the new node's position. Without a node factory nothing is
    // inserted and the end is given.
    Iterator Insert(const Iterator& position, const T& value)
    {
        if (!ASSERT(nodeFactory != NULL))
            return End();
        ++changeStamp;
        Node* newNode = NewNode();
        newNode->value = value;
        Link(position.node, newNode);
        return Iterator(position.index, changeStamp, newNode);
    }

    T& PushBack(const T& value)
    {
        Node* node = Insert(End(), value).node;
        if (!ASSERT(node != NULL))
            return DummyElement<T>();
        return node->value;
    }

    // Appends a default-constructed element for the caller to fill in place.
    T& PushBack()
    {
        if (!ASSERT(nodeFactory != NULL))
            return DummyElement<T>();
        ++changeStamp;
        Node* node = NewNode();
        Link(nullptr, node);
        return node->value;
    }

    // Appends even when the value is held already, after the report.
    T& AddUnique(const T& data)
    {
        ASSERT(!Contains(data));
        return PushBack(data);
    }

    // True while the family's pool has a slot free, so an append stays off the heap.
    bool HasFreeNode() const
    {
        if (!ASSERT(nodeFactory != NULL))
            return false;
        return nodeFactory->ObjectCount() < nodeFactory->MaxObjectCount();
    }

    // Appends only when the pool has a free slot; otherwise gives null and changes nothing.
    T* TryPushBack(const T& value)
    {
        if (nodeFactory == NULL)
        {
            ASSERT(nodeFactory != NULL);
            return nullptr;
        }
        if (!HasFreeNode())
            return nullptr;
        return &PushBack(value);
    }

    // Inserts copies of [first, last) of another list before position, in their order.
    void InsertRange(const Iterator& position, ConstIterator first, const ConstIterator& last)
    {
        while (!(first == last))
        {
            const Node* node = first.node;
            if (!ASSERT(node != NULL))
                return;
            Insert(position, node->value);
            ++first;
        }
    }

    // Erases the node at position and gives the position that follows.
    Iterator Erase(const Iterator& position)
    {
        Node* node = position.node;
        if (!ASSERT(node != NULL))
            return Iterator(position.index, changeStamp, nullptr);
        ++changeStamp;
        Iterator result(position.index, changeStamp, node->next);
        Unlink(node);
        DeleteNode(node);
        return result;
    }

    // Erases every node from first up to, not including, last.
    void EraseRange(const Iterator& first, const Iterator& last)
    {
        Node* node = first.node;
        while (node != last.node)
        {
            first.HasSameContext(last);
            if (!ASSERT(node != NULL))
                return;
            Node* next = node->next;
            ++changeStamp;
            Unlink(node);
            DeleteNode(node);
            node = next;
        }
    }

    void Clear()
    {
        EraseRange(Begin(), End());
        ASSERT(firstNode == NULL);
        ASSERT(lastNode == NULL);
    }

    // Erases the first node holding value; a value not held is reported and nothing changes.
    Iterator Remove(const T& value)
    {
        Iterator i = Find(Begin(), End(), value);
        if (!ASSERT(i != End()))
            return End();
        return Erase(i);
    }

    bool TryRemove(const T& value)
    {
        Iterator i = Find(Begin(), End(), value);
        if (i.node == nullptr)
            return false;
        Erase(i);
        return true;
    }

    // The first position in [first, last) whose value equals value, or last.
    Iterator Find(Iterator first, const Iterator& last, const T& value)
    {
        for (;;)
        {
            if (first == last)
                return last;
            Node* node = first.node;
            if (!ASSERT(node != NULL))
                return last;
            if (node->value == value)
                return first;
            first.node = node->next;
            ++first.index;
        }
    }

    ConstIterator Find(ConstIterator first, const ConstIterator& last, const T& value) const
    {
        for (;;)
        {
            if (first == last)
                return last;
            const Node* node = first.node;
            if (!ASSERT(node != NULL))
                return last;
            if (node->value == value)
                return first;
            first.node = node->next;
            ++first.index;
        }
    }

    bool Contains(const T& value) const { return Find(Begin(), End(), value).node != nullptr; }

    // Exchanges the nodes of two lists of one factory; lists of different
    // factories are left as they are.
    void Swap(List& other)
    {
        List* list0 = this;
        List* list1 = &other;
        if (!ASSERT(list0->nodeFactory == list1->nodeFactory))
            return;
        Node* first = firstNode;
        Node* last = lastNode;
        const int32_t otherCount = count;
        firstNode = other.firstNode;
        lastNode = other.lastNode;
        count = other.count;
        other.firstNode = first;
        other.lastNode = last;
        other.count = otherCount;
        ++list0->changeStamp;
        ++list1->changeStamp;
    }

    // Moves the run [srcBegin, srcEnd) of srcList, srcDistance nodes long, before
    // position of this list. Nothing is copied, allocated or freed, and neither
    // change stamp moves. A run that does not check out is left where it is.
    void Splice(const Iterator& position, List& src, const Iterator& srcBegin, const Iterator& srcEnd,
                int32_t srcDistance)
    {
        List* dstList = this;
        List* srcList = &src;
        if (!ASSERT(dstList != srcList))
            return;
        if (!ASSERT(srcDistance == (srcEnd.index - srcBegin.index)))
            return;
        if (srcDistance < 1)
            return;
        Node* srcFirstNode = srcBegin.node;
        if (!ASSERT(srcFirstNode != NULL))
            return;
        Node* srcLastNode = srcEnd.node != nullptr ? srcEnd.node->prev : srcList->lastNode;
        if (!ASSERT(srcLastNode != NULL))
            return;
        if (position.node == nullptr && lastNode == nullptr && !ASSERT(dstList->firstNode == NULL))
            return;
        MoveNodes(position.node, src, srcFirstNode, srcLastNode, srcDistance);
    }

    // Moves every node of from, sorted by comesBefore, into this list, sorted
    // the same way. Stable: of equal elements, this list's come first.
    template <typename ComesBefore>
    void Merge(List& from, ComesBefore comesBefore)
    {
        List* mergeToList = this;
        List* mergeFromList = &from;
        if (mergeToList == mergeFromList)
        {
            ASSERT(mergeToList != mergeFromList);
            return;
        }
        Iterator target = Begin();
        const Iterator targetEnd = End();
        for (;;)
        {
            const Iterator source = from.Begin();
            const Iterator sourceEnd = from.End();
            if (target == targetEnd || source == sourceEnd)
                break;
            if (comesBefore(source.node->value, target.node->value))
                MoveNodes(target.node, from, source.node, source.node, 1);
            else
                target.node = target.node->next;
        }
        if (from.firstNode != nullptr)
            MoveNodes(nullptr, from, from.firstNode, from.lastNode, from.count);
    }

    // Stable bottom-up merge sort; relinks nodes only. Raises the change stamp by one.
    template <typename ComesBefore>
    void Sort(ComesBefore comesBefore)
    {
        if (count < 2)
            return;
        constexpr int32_t kBinCount = 26;
        constexpr int32_t kMaxBins = kBinCount - 1;
        List carry;
        List bins[kBinCount];
        carry.SetNodeFactory(nodeFactory);
        for (List& bin : bins)
            bin.SetNodeFactory(nodeFactory);
        int32_t binMax = 0;

        while (firstNode != nullptr)
        {
            carry.MoveNodes(nullptr, *this, firstNode, firstNode, 1);
            int32_t i = 0;
            for (; i < binMax && !bins[i].IsEmpty(); ++i)
            {
                bins[i].Merge(carry, comesBefore);
                bins[i].Swap(carry);
            }
            if (i == kMaxBins)
            {
                bins[i - 1].Merge(carry, comesBefore);
            }
            else
            {
                bins[i].Swap(carry);
                if (i == binMax)
                    ++binMax;
            }
        }
        for (int32_t i = 1; i < binMax; ++i)
            bins[i].Merge(bins[i - 1], comesBefore);
        if (ASSERT(binMax > 0))
            Swap(bins[binMax - 1]);
    }

    // Calls visit(value) for each element from the first, without the checks a position makes on
    // every step: for a walk that cannot change the list, as a checksum's over many lists.
    template <typename Visit>
    void ForEachValue(const Visit& visit) const
    {
        for (const Node* node = firstNode; node != nullptr; node = node->next)
            visit(node->value);
    }

    // The container checksum of the elements from the first node (Core/Type/ContainerChecksum.h).
    uint32_t Checksum() const
    {
        uint32_t checksum = 0;
        int32_t i = 0;
        for (const Node* node = firstNode; node != nullptr; node = node->next)
            checksum += ContainerChecksumTerm(i++, node->value);
        return checksum;
    }

    // The checksum of a list of entity references: each entry by its entity's id, 0 when empty.
    // The entity's class must be complete where this is used: a pointer to an incomplete one
    // would be summed as a truth value instead of its id.
    uint32_t IdChecksum() const requires std::is_pointer_v<T>
    {
        static_assert(
            requires(const T entity) { entity->GetId(); }, "include the entity's class to sum its ids");
        return Checksum();
    }

    // Reorders the list in place from stream (a RandomStream): of the k elements not yet placed, the
    // j-th from the front, j = IntInRange(0, k - 1), goes to the end; k - 1 draws for k elements, none
    // for one. Nodes are relinked, never copied or allocated.
    template <typename Stream>
    void Shuffle(Stream& stream)
    {
        List remaining(nodeFactory);
        Swap(remaining);
        while (remaining.count > 0)
        {
            const int32_t k = remaining.count;
            const int32_t j = k == 1 ? 0 : stream.IntInRange(0, k - 1);
            Node* node = remaining.firstNode;
            for (int32_t step = 0; step < j && node->next != nullptr; ++step)
                node = node->next;
            MoveNodes(nullptr, remaining, node, node, 1);
        }
        ++changeStamp;
    }

private:
    Node* NewNode()
    {
        void* memory = nodeFactory->Allocate(kNodeSize);
        Node* node = new (memory) Node{nullptr, nullptr, T()};
        ++count;
        return node;
    }

    void DeleteNode(Node* node)
    {
        node->next = nullptr;
        node->prev = nullptr;
        node->~Node();
        nodeFactory->Release(node);
        if (ASSERT(count > 0))
            --count;
    }

    // Links a node that belongs to no list before position (at the end for null).
    void Link(Node* position, Node* newNode)
    {
        if (position != nullptr)
        {
            newNode->next = position;
            newNode->prev = position->prev;
            if (position->prev != nullptr)
                position->prev->next = newNode;
            position->prev = newNode;
        }
        else if (lastNode != nullptr)
        {
            ASSERT(lastNode->next == NULL);
            lastNode->next = newNode;
            newNode->prev = lastNode;
        }
        if (position == firstNode)
            firstNode = newNode;
        if (position == nullptr)
            lastNode = newNode;
    }

    void Unlink(Node* node)
    {
        if (node == firstNode)
            firstNode = node->next;
        if (node == lastNode)
            lastNode = node->prev;
        if (node->prev != nullptr)
            node->prev->next = node->next;
        if (node->next != nullptr)
            node->next->prev = node->prev;
    }

    // Moves the run first .. last (distance nodes) of src before position of this list.
    void MoveNodes(Node* position, List& src, Node* first, Node* last, int32_t distance)
    {
        if (first == src.firstNode)
            src.firstNode = last->next;
        if (last == src.lastNode)
            src.lastNode = first->prev;
        if (first->prev != nullptr)
            first->prev->next = last->next;
        if (last->next != nullptr)
            last->next->prev = first->prev;
        first->prev = nullptr;
        last->next = nullptr;

        if (position != nullptr)
        {
            first->prev = position->prev;
            if (position->prev != nullptr)
                position->prev->next = first;
            last->next = position;
            position->prev = last;
            if (position == firstNode)
                firstNode = first;
        }
        else if (lastNode != nullptr)
        {
            lastNode->next = first;
            first->prev = lastNode;
            lastNode = last;
        }
        else
        {
            firstNode = first;
            lastNode = last;
        }
        count += distance;
        src.count -= distance;
    }

    ListNodeFactory* nodeFactory = nullptr;
    Node* firstNode = nullptr;
    Node* lastNode = nullptr;
    int32_t count = 0;
    int32_t changeStamp = -1;
};

// The archive form of a list: the count under countLabel, then each element
// from the first to the last under itemLabel.
template <typename T>
void WriteList(Archive& archive, const char* countLabel, const char* itemLabel, const List<T>& list,
               const ElementCountOptions& options = ElementCountOptions{})
{
    typename List<T>::ConstIterator next = list.Begin();
    WriteCountedElements(archive, countLabel, list.Count(), options,
                         [&](int32_t) { ArchiveElement<T>::Write(archive, itemLabel, *next++); });
}

// Reads the form WriteList writes (ReadCountedElements); the list's former
// elements are erased first. The elements read whole before the archive failed
// stay.
template <typename T>
void ReadList(Archive& archive, const char* countLabel, const char* itemLabel, List<T>& list,
              const ElementCountOptions& options = ElementCountOptions{})
{
    list.Clear();
    const int32_t readCount = ReadCountedElements(
        archive, countLabel, options, [](int32_t) { return true; },
        [&] { ArchiveElement<T>::Read(archive, itemLabel, list.PushBack()); });
    if (readCount < list.Count())
        list.Erase(list.IteratorAt(list.Count() - 1)); // the element the archive failed in
}
