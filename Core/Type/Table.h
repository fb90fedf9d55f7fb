// A per-level table of at most N values inside a definition. Its length is not
// stored with it: the enclosing definition reads or writes its level count,
// sets it as the archive's table size, and every table of the definition then
// reads and writes that many values under its label, without a count.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"

#include <cstdint>
#include <type_traits>

template <typename T, int N>
class Table : public Archivable
{
public:
    Table() = default;
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;
    virtual ~Table() = default;

    // Reads as many values as the archive's table size, each under the label; writes every value, the
    // archive's table size then being the count.
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    // The sum, with 32-bit wrap-around, of each value's term: a float's Fletcher-32
    // over its bit pattern, an integer itself, an id its own checksum.
    virtual void GetChecksum(int32_t& checksum) const
    {
        uint32_t sum = 0;
        for (int32_t i = 0; i < values.Count(); ++i)
            sum += ChecksumTerm(values[i]);
        checksum = static_cast<int32_t>(sum);
    }

    // Makes the table count copies of value (the same value for every level).
    void Fill(int32_t count, const T& value)
    {
        ASSERT(count <= values.MaxCount());
        PushCopies(count, value);
    }

    // The same values in the same order; the labels are not compared.
    bool operator==(const Table& rhs) const
    {
        if (values.Count() != rhs.values.Count())
            return false;
        for (int32_t i = 0; i < values.Count(); ++i)
        {
            if (!(values[i] == rhs.values[i]))
                return false;
        }
        return true;
    }

    FixedVector<T, N> values;
    // The label of every value; a literal, never owned.
    const char* label = "";

private:
    template <typename Io>
    void Visit(Io& io)
    {
        Archive* archive = &io.archive;
        if (io.IsReading())
        {
            if (!ASSERT(archive->TableSize() >= 0))
                return;
            PushCopies(archive->TableSize(), T{});
        }
        else
        {
            ASSERT(archive->TableSize() == values.Count());
        }
        for (int32_t i = 0; i < values.Count(); ++i)
            io.Element(label, values[i]);
    }

    void PushCopies(int32_t count, const T& value)
    {
        values.Clear();
        for (int32_t i = 0; i < count; ++i)
        {
            const bool canPush = values.CanPushBack();
            values.PushBack(value);
            // One report for a count above N is enough; the rest would repeat it.
            if (!canPush)
                break;
        }
    }

    static uint32_t ChecksumTerm(const T& value)
    {
        if constexpr (std::is_same_v<T, float>)
        {
            return ComputeFletcher32(value);
        }
        else if constexpr (std::is_integral_v<T>)
        {
            return static_cast<uint32_t>(value);
        }
        else
        {
            int32_t term = 0;
            value.GetChecksum(term);
            return static_cast<uint32_t>(term);
        }
    }
};
