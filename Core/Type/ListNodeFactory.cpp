/*
 * Constructs pools allowed to overflow onto the heap.
 */
#include "Core/Type/ListNodeFactory.h"

ListNodeFactory::ListNodeFactory(const char* name)
    : Pool(name, true)
{
}

ListNodeFactory::ListNodeFactory(const char* name, uint32_t nodeSize, uint32_t capacity)
    : Pool(name, true)
{
    // Zero for either argument asserts and reserves nothing.
    Setup(nodeSize, capacity);
}
