// A part's kept checksum (KeptChecksum) whose marks also reach the kept sums of the object it is
// part of (KeptPartsChecksum): that object then answers the sum of all its unchanged parts from one
// place, without reading each part's kept sum where it lies. The object's marks are reached by
// their distance from this sum, both inside the one object; a copy made elsewhere joins no object.
// Every change of the kept sum marks them: a mark, a sum kept from the change, an assignment.
#pragma once

#include "Core/Type/KeptChecksum.h"

#include <cstddef>
#include <cstdint>

class PartKeptChecksum : public KeptChecksum
{
public:
    PartKeptChecksum() = default;
    PartKeptChecksum(const PartKeptChecksum& other)
        : KeptChecksum(other)
    {
    }
    PartKeptChecksum& operator=(const PartKeptChecksum& other)
    {
        KeptChecksum::operator=(other);
        MarkInWhole();
        return *this;
    }

    void MarkChanged()
    {
        KeptChecksum::MarkChanged();
        MarkInWhole();
    }
    void Keep(uint32_t known)
    {
        KeptChecksum::Keep(known);
        MarkInWhole();
    }

    // The whole object's marks, a word in the same object of which bit is this part's.
    void JoinWhole(uint32_t& marks, uint32_t bit)
    {
        marksOffset = reinterpret_cast<const unsigned char*>(&marks) - reinterpret_cast<const unsigned char*>(this);
        marksBit = bit;
        MarkInWhole();
    }
    bool IsInWhole() const { return marksBit != 0; }

private:
    void MarkInWhole()
    {
        if (marksBit == 0)
            return;
        *reinterpret_cast<uint32_t*>(reinterpret_cast<unsigned char*>(this) + marksOffset) |= marksBit;
    }

    std::ptrdiff_t marksOffset = 0;
    uint32_t marksBit = 0;
};
