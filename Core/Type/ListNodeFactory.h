// The named pool of nodes of one family of lists. Every list of a family takes
// its nodes from the family's factory and gives them back to it, so the family's
// nodes lie in one block reserved at start-up and nodes never given back are
// reported when the factory is torn down. A factory may always exceed its
// capacity: further nodes then come from the heap after the pool's one-time
// warning.
#pragma once

#include "Core/Type/Pool.h"

class ListNodeFactory : public Pool
{
public:
    // Not set up: an owner whose capacity comes from a setting calls Setup later,
    // with the node size of its lists (List<T>::kNodeSize).
    explicit ListNodeFactory(const char* name);
    // Set up at once with capacity nodes of nodeSize bytes.
    ListNodeFactory(const char* name, uint32_t nodeSize, uint32_t capacity);
};
