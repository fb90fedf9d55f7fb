// Memory for objects of one kind, handed out from a single block reserved at
// set-up, so that short-lived objects (list nodes, commands, packets, entities)
// do not touch the heap in the common case. When every slot is taken a pool may
// fall back to the heap after a one-time warning. A release tells pool memory
// from heap memory by its address.
//
// The pool only hands out raw memory: the owner constructs the object in it and
// destroys the object before releasing the memory. A pool takes no lock; it is
// used by one thread at a time.
#pragma once

#include <cstdint>

class Pool
{
public:
    // No memory is taken until Setup. name is not copied: pass a literal.
    Pool(const char* name, bool canExceedMaxObjectCount);
    virtual ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // Reserves maxObjectCount slots of objectSize bytes in one block and registers
    // the pool in g_pools. A slot size below a pointer is raised to a pointer, and
    // every slot size to a multiple of a pointer, so that each free slot can hold
    // its link to the next.
    void Setup(uint32_t objectSize, uint32_t maxObjectCount);
    // Reports objects still out, frees the block and unregisters the pool. Heap
    // fallbacks still alive are abandoned: they are neither freed now nor later.
    void Teardown();

    // Memory for one object of size bytes (at most the slot size). A request that
    // does not fit a slot, or that finds every slot taken, is served from the heap.
    void* Allocate(uint32_t size);
    // Gives back memory from Allocate; the caller has already destroyed the object.
    // A release of memory that is not out (released twice, from another pool, or
    // after teardown) is reported and otherwise ignored.
    void Release(void* object);

    // True when the address lies inside the slot block.
    bool IsPtrInPool(const void* ptr) const;
    // True when the memory at the address was handed out by this pool and not released yet.
    bool IsAllocated(const void* ptr) const;

    const char* Name() const { return name; }
    bool CanExceedMaxObjectCount() const { return canExceedMaxObjectCount; }
    uint32_t ObjectSize() const { return objectSize; }
    uint32_t ObjectCount() const { return objectCount; }
    uint32_t MaxObjectCount() const { return maxObjectCount; }
    uint32_t PeakObjectCount() const { return peakObjectCount; }
    bool IsSetup() const { return objects != nullptr; }

private:
    struct Node
    {
        Node* next;
    };
    struct HeapObjects;

    uint32_t SlotIndexOf(const void* ptr) const;
    bool IsSlotInUse(uint32_t slotIndex) const;
    void SetSlotInUse(uint32_t slotIndex, bool inUse);
    void* AllocateFromHeap(uint32_t size);
    bool ReleaseToHeap(void* object);

    const char* name;
    bool canExceedMaxObjectCount;
    uint32_t objectSize = 0;
    uint32_t objectCount = 0;
    uint32_t maxObjectCount = 0;
    uint32_t peakObjectCount = 0;
    uint8_t* objects = nullptr;
    Node* freeList = nullptr;
    bool warnOnOverflow = true;
    // One bit per slot, set while the slot is handed out, so a double release is caught.
    uint8_t* slotsInUse = nullptr;
    // Live heap fallbacks of this pool, so a release can tell them from foreign memory.
    HeapObjects* heapObjects = nullptr;
};

template <typename T>
class DynamicVector;

// Every pool that is set up, for diagnostics. Created among the first core
// singletons with room for 100 entries; pools add and remove themselves.
extern DynamicVector<Pool*>* g_pools;
