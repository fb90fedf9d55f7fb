// The checksum of a list (List::Checksum, or List::IdChecksum for entity references), kept while
// the list's change stamp and count stay what they were when it was summed. Every insert, erase,
// clear, assignment, swap, sort and shuffle moves the stamp, and a splice or merge moves the
// count, so such a list is summed again only after it changed; a list that changes once in many
// ticks then costs a compare instead of a walk of its nodes.
//
// Sound only for a list whose owner changes it through those operations alone: a value written in
// place (through an iterator or the reference an append gives) moves neither, nor does a splice
// out and another in of one length. An entity's term is its id, and a released entity's memory is
// another entity's later: the owner takes every entity out of the list before it is released.
// Builds with assertions sum the list afresh at every call and report a kept sum that differs, as
// KeptChecksum does, which catches a list changed otherwise.
#pragma once

#include "Core/Type/KeptChecksum.h"
#include "Core/Type/List.h"

#include <cstdint>
#include <type_traits>

template <typename T>
class KeptListChecksum
{
public:
    KeptListChecksum() = default;
    // A copy of a list starts a stamp of its own, which may meet the one kept here for other
    // elements: a copied owner sums its list afresh once.
    KeptListChecksum(const KeptListChecksum&) {}
    KeptListChecksum& operator=(const KeptListChecksum&)
    {
        kept.MarkChanged();
        return *this;
    }

    uint32_t Get(const List<T>& list) const
    {
        if (list.ChangeStamp() != stamp || list.Count() != count)
        {
            stamp = list.ChangeStamp();
            count = list.Count();
            kept.MarkChanged();
        }
        return kept.Get([&list] {
            if constexpr (std::is_pointer_v<T>)
                return list.IdChecksum();
            else
                return list.Checksum();
        });
    }

private:
    mutable int32_t stamp = 0;
    mutable int32_t count = 0;
    mutable KeptChecksum kept;
};
