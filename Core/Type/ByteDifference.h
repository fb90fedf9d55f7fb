// The differing bits of values and their copies, gathered without a branch or a call: each
// value's size is known where it is compared, so its bytes are read in pieces of 16, 8, 4, 2 and
// 1 bytes laid out inline, and one test at the end says whether any bit differed. A world compares
// thousands of small values a checksum; a call to a general compare for each costs more than the
// compare itself. Blocks beyond a few cache lines go to memcmp, which walks them in wider steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

class ByteDifference
{
public:
    static constexpr std::size_t kInlineByteLimit = 128;

    template <std::size_t Size>
    void Add(const unsigned char* copy, const void* value)
    {
        const unsigned char* bytes = static_cast<const unsigned char*>(value);
        if constexpr (Size > kInlineByteLimit)
            narrow |= std::memcmp(copy, bytes, Size) != 0 ? 1u : 0u;
        else if constexpr (Size >= 16)
        {
            [&]<std::size_t... I>(std::index_sequence<I...>)
            {
                ((wide |= Piece<Wide>(copy + 16 * I) ^ Piece<Wide>(bytes + 16 * I)), ...);
            }
            (std::make_index_sequence<Size / 16>{});
            // The last piece overlaps the one before it rather than falling to narrower reads.
            if constexpr (Size % 16 != 0)
                wide |= Piece<Wide>(copy + Size - 16) ^ Piece<Wide>(bytes + Size - 16);
        }
        else if constexpr (Size >= 8)
            AddOverlapping<uint64_t, Size>(copy, bytes);
        else if constexpr (Size >= 4)
            AddOverlapping<uint32_t, Size>(copy, bytes);
        else if constexpr (Size >= 2)
            AddOverlapping<uint16_t, Size>(copy, bytes);
        else
            narrow |= static_cast<uint64_t>(copy[0] ^ bytes[0]);
    }

    bool IsNone() const { return (wide[0] | wide[1] | narrow) == 0; }

private:
    using Wide = uint64_t __attribute__((vector_size(16)));

    template <typename T>
    static T Piece(const unsigned char* bytes)
    {
        T piece;
        std::memcpy(&piece, bytes, sizeof(T));
        return piece;
    }

    // A value of Size bytes, sizeof(T) <= Size < 2 sizeof(T), as its first and last T.
    template <typename T, std::size_t Size>
    void AddOverlapping(const unsigned char* copy, const unsigned char* bytes)
    {
        narrow |= static_cast<uint64_t>(Piece<T>(copy) ^ Piece<T>(bytes));
        if constexpr (Size != sizeof(T))
            narrow |= static_cast<uint64_t>(Piece<T>(copy + Size - sizeof(T)) ^ Piece<T>(bytes + Size - sizeof(T)));
    }

    Wide wide = {0, 0};
    uint64_t narrow = 0;
};
