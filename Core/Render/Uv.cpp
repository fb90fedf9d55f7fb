/*
 * Reads, writes and checksums texture coordinates, with one Visit per type naming the fields for
 * both directions.
 */
#include "Core/Render/Uv.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(Uv)

template <typename Io>
void Uv::Visit(Io& io)
{
    io.Float("u", u);
    io.Float("v", v);
}

DEFINE_READ_WRITE_THROUGH_VISIT(UvRect)

template <typename Io>
void UvRect::Visit(Io& io)
{
    io.Float("leftU", leftU);
    io.Float("topV", topV);
    io.Float("rightU", rightU);
    io.Float("bottomV", bottomV);
}

void Uv::GetChecksum(int32_t& checksum) const
{
    // With checksums 5 and 7 this gives 5 + 14 + 1 = 20; swapped, 7 + 10 + 1 = 18.
    checksum = static_cast<int32_t>(ComputeFletcher32(u) + 2u * ComputeFletcher32(v) + 1u);
}

void UvRect::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(leftU) + ComputeFletcher32(topV) + ComputeFletcher32(rightU) +
                                    ComputeFletcher32(bottomV));
}
