// The sum of the checksums of a group of lists that change together (a scan that clears and
// refills them all), or of a single list, each summed as List::Checksum (List::IdChecksum for
// entity references) and kept while every list's change stamp and count stay what they were when
// it was summed: one kept sum and one check for the group instead of one of each for every list.
// Every insert, erase, clear, assignment, swap, sort and shuffle moves a list's stamp, and a splice
// or merge moves its count, so a list that changes once in many ticks costs a compare instead of a
// walk of its nodes.
//
// Sound only for lists whose owner changes them through those operations alone: a value written in
// place (through an iterator or the reference an append gives) moves neither, nor does a splice
// out and another in of one length. An entity's term is its id, and a released entity's memory is
// another entity's later: the owner takes every entity out of the lists before it is released.
// Builds with assertions sum the lists afresh at every call and report a kept sum that differs, as
// KeptChecksum does, which catches a list changed otherwise.
#pragma once

#include "Core/Type/KeptChecksum.h"
#include "Core/Type/List.h"

#include <cstdint>
#include <type_traits>

template <typename T, int32_t ListCount>
class KeptListGroupChecksum
{
public:
    KeptListGroupChecksum() = default;
    // A copied owner's lists start stamps of their own: summed afresh once.
    KeptListGroupChecksum(const KeptListGroupChecksum&) {}
    KeptListGroupChecksum& operator=(const KeptListGroupChecksum&)
    {
        kept.MarkChanged();
        return *this;
    }

    // The sum of the lists' checksums, the lists given in the same order at every call.
    template <typename... Lists>
        requires(sizeof...(Lists) == ListCount && (std::is_base_of_v<List<T>, Lists> && ...))
    uint32_t Get(const Lists&... lists)
    const
    {
        bool isSame = true;
        int32_t i = 0;
        ((isSame = isSame && lists.ChangeStamp() == stamps[i] && lists.Count() == counts[i], ++i), ...);
        if (!isSame)
        {
            i = 0;
            ((stamps[i] = lists.ChangeStamp(), counts[i] = lists.Count(), ++i), ...);
            kept.MarkChanged();
        }
        return kept.Get([&] { return (Sum(lists) + ...); });
    }

private:
    static uint32_t Sum(const List<T>& list)
    {
        if constexpr (std::is_pointer_v<T>)
            return list.IdChecksum();
        else
            return list.Checksum();
    }

    mutable int32_t stamps[ListCount] = {};
    mutable int32_t counts[ListCount] = {};
    mutable KeptChecksum kept;
};
