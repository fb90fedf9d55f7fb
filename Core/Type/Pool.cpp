#include "Core/Type/Pool.h"

#include "Core/Type/DynamicVector.h"
#include "Core/Type/TryAllocate.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>
#include <unordered_set>

DynamicVector<Pool*>* g_pools = nullptr;

namespace
{
// Every thread's file pool registers itself: changes of the registry are serialised.
std::mutex g_poolsLock;

// The link of the free slot with the lowest address among those never handed out: every slot
// after it is free too and is linked only when it is reached. Never a slot's address, since slots
// are aligned to whole pointers.
constexpr uintptr_t kNextInAddressOrder = 1;

void ChangeRegistration(Pool* pool, bool isRegistered)
{
    bool hasRegistry = false;
    {
        std::lock_guard<std::mutex> guard(g_poolsLock);
        hasRegistry = g_pools != nullptr;
        if (hasRegistry && isRegistered)
            g_pools->AddUnique(pool);
        else if (hasRegistry)
            g_pools->Remove(pool);
    }
    if (!hasRegistry)
        ReportAssert(__FILE__, __LINE__, "g_pools != NULL");
}
}

// Looked up by address only, never iterated, so its order cannot leak anywhere.
struct Pool::HeapObjects
{
    std::unordered_set<const void*> live;
};

Pool::Pool(const char* name, bool canExceedMaxObjectCount)
    : name(name)
    , canExceedMaxObjectCount(canExceedMaxObjectCount)
{
}

Pool::~Pool()
{
    Teardown();
    delete heapObjects;
}

void Pool::Setup(uint32_t _objectSize, uint32_t _maxObjectCount)
{
    const bool isSizeValid = ASSERT(_objectSize > 0);
    const bool isCountValid = ASSERT(_maxObjectCount > 0);
    // A second block would strand every object handed out from the first.
    const bool isFree = ASSERT(objects == NULL);
    ASSERT(objectCount == 0);
    ASSERT(_objectSize >= sizeof(Node));
    if (!isSizeValid || !isCountValid || !isFree)
        return;

    // Every free slot holds the link to the next one, so slots are whole pointers.
    const uint32_t slotSize = (_objectSize + sizeof(Node) - 1) / sizeof(Node) * sizeof(Node);
    const size_t blockSize = static_cast<size_t>(slotSize) * _maxObjectCount;
    const size_t bitmapSize = (static_cast<size_t>(_maxObjectCount) + 7) / 8;
    uint8_t* block = static_cast<uint8_t*>(TryAllocateBytes(blockSize));
    uint8_t* bitmap = TryNewArray<uint8_t>(bitmapSize);
    if (!ASSERT(block != NULL && bitmap != NULL))
    {
        ::operator delete(block);
        delete[] bitmap;
        return;
    }

    objectSize = slotSize;
    maxObjectCount = _maxObjectCount;
    objects = block;
    slotsInUse = bitmap;

    // Address order, so the first allocations come from the start of the block. The links are
    // written as the slots are first handed out: writing them all here touched every page of pools
    // that are mostly never filled.
    freeList = reinterpret_cast<Node*>(objects);
    freeList->next = reinterpret_cast<Node*>(kNextInAddressOrder);

    ChangeRegistration(this, true);
}

void Pool::Teardown()
{
    if (objectCount != 0)
        REPORT_ERROR("Pool:%s has %d unreleased objects.", name, static_cast<int>(objectCount));

    // What is still out is abandoned: its memory must never come back into a block
    // that may be set up again, nor be freed by a late release.
    objectCount = 0;
    if (heapObjects != nullptr)
        heapObjects->live.clear();

    if (objects == nullptr)
        return;
    ::operator delete(objects);
    delete[] slotsInUse;
    objects = nullptr;
    slotsInUse = nullptr;
    objectSize = 0;
    maxObjectCount = 0;
    freeList = nullptr;

    ChangeRegistration(this, false);
}

void* Pool::Allocate(uint32_t size)
{
    const bool hasBlock = ASSERT(objects != NULL);
    // A slot cannot hold a larger object; the heap can.
    const bool fitsSlot = ASSERT(size <= objectSize);

    void* memory = nullptr;
    if (!hasBlock || !fitsSlot)
    {
        memory = AllocateFromHeap(size);
    }
    else if (objectCount < maxObjectCount && freeList != nullptr)
    {
        Node* slot = freeList;
        const uint32_t slotIndex = SlotIndexOf(slot);
        freeList = slot->next;
        if (reinterpret_cast<uintptr_t>(freeList) == kNextInAddressOrder)
        {
            // The first slot never handed out: the one after it becomes the boundary.
            const uint32_t nextIndex = slotIndex + 1;
            freeList = nextIndex < maxObjectCount
                           ? reinterpret_cast<Node*>(objects + static_cast<size_t>(nextIndex) * objectSize)
                           : nullptr;
            if (freeList != nullptr)
                freeList->next = reinterpret_cast<Node*>(kNextInAddressOrder);
        }
        SetSlotInUse(slotIndex, true);
        memory = slot;
    }
    else
    {
        ASSERT(canExceedMaxObjectCount);
        if (warnOnOverflow)
        {
            warnOnOverflow = false;
            OUTPUT_PRINT(
                "*** Warning: Pool(%s) has run out of allocated memory.  new/delete is being used as a fallback...",
                name);
        }
        void* buffer = AllocateFromHeap(size);
        ASSERT(!IsPtrInPool(buffer));
        memory = buffer;
    }

    ++objectCount;
    if (objectCount > peakObjectCount)
        peakObjectCount = objectCount;
    return memory;
}

void Pool::Release(void* object)
{
    if (!ASSERT(object != NULL))
        return;

    if (IsPtrInPool(object))
    {
        // A slot given back twice would sit in the free list twice and be handed out twice. The test
        // of IsAllocated, with the offset divided once for both of its parts.
        const uintptr_t offset = reinterpret_cast<uintptr_t>(object) - reinterpret_cast<uintptr_t>(objects);
        const uintptr_t quotient = offset / objectSize;
        const uint32_t slotIndex = static_cast<uint32_t>(quotient);
        if (!ASSERT_AS(offset - quotient * objectSize == 0 && IsSlotInUse(slotIndex), "IsAllocated(object)"))
            return;
        SetSlotInUse(slotIndex, false);
        Node* slot = static_cast<Node*>(object);
        slot->next = freeList;
        freeList = slot;
        --objectCount;
        return;
    }

    if (ReleaseToHeap(object))
    {
        --objectCount;
        return;
    }

    // Not out from this pool: the block it came from is gone, it was released
    // already, or it never came from here. Freeing it could free memory twice.
    if (objects == nullptr)
        ASSERT(objects != NULL);
    else
        ASSERT(IsAllocated(object));
}

bool Pool::IsPtrInPool(const void* ptr) const
{
    if (objects == nullptr)
        return false;
    const uintptr_t address = reinterpret_cast<uintptr_t>(ptr);
    const uintptr_t begin = reinterpret_cast<uintptr_t>(objects);
    const uintptr_t end = begin + static_cast<uintptr_t>(maxObjectCount) * objectSize;
    return address >= begin && address < end;
}

bool Pool::IsAllocated(const void* ptr) const
{
    if (IsPtrInPool(ptr))
    {
        const uintptr_t offset = reinterpret_cast<uintptr_t>(ptr) - reinterpret_cast<uintptr_t>(objects);
        return offset % objectSize == 0 && IsSlotInUse(SlotIndexOf(ptr));
    }
    return heapObjects != nullptr && heapObjects->live.count(ptr) != 0;
}

uint32_t Pool::SlotIndexOf(const void* ptr) const
{
    const uintptr_t offset = reinterpret_cast<uintptr_t>(ptr) - reinterpret_cast<uintptr_t>(objects);
    return static_cast<uint32_t>(offset / objectSize);
}

bool Pool::IsSlotInUse(uint32_t slotIndex) const
{
    return (slotsInUse[slotIndex / 8] & (1u << (slotIndex % 8))) != 0;
}

void Pool::SetSlotInUse(uint32_t slotIndex, bool inUse)
{
    const uint8_t bit = static_cast<uint8_t>(1u << (slotIndex % 8));
    if (inUse)
        slotsInUse[slotIndex / 8] |= bit;
    else
        slotsInUse[slotIndex / 8] &= static_cast<uint8_t>(~bit);
}

void* Pool::AllocateFromHeap(uint32_t size)
{
    // Heap memory is aligned for any object, as a slot is.
    void* buffer = ::operator new(size == 0 ? 1 : size);
    if (heapObjects == nullptr)
        heapObjects = new HeapObjects;
    heapObjects->live.insert(buffer);
    return buffer;
}

bool Pool::ReleaseToHeap(void* object)
{
    if (heapObjects == nullptr || heapObjects->live.erase(object) == 0)
        return false;
    ::operator delete(object);
    return true;
}
