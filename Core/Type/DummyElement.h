// What a checked container access gives after its "IsIndexValid(i)" (or
// "count > 0") report: a freshly zeroed value that belongs to no container, so
// a bad index is reported and the caller goes on without any read or write
// outside a block. Every container of the program uses the same convention.
// Each guard tests its condition itself, reports the condition's text and
// skips, so the skip never rests on what the report answers (and the compiler
// can see that no access past a block follows).
#pragma once

#include <type_traits>

// A zeroed element of type T, reset on every call so that a caller that wrote
// into it earlier leaves nothing behind; one per thread, since containers are
// used on several threads.
template <typename T>
T& DummyElement()
{
    thread_local T dummy{};
    if constexpr (std::is_copy_assignable_v<T>)
    {
        // g++ 12 at -O2 folds the copies of bounded lists of equal element type but different
        // capacities into one and then finds that one's loop past the smaller list's slots: a false
        // array-bounds report on the inlined assignment below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
        dummy = T{};
#pragma GCC diagnostic pop
    }
    return dummy;
}
