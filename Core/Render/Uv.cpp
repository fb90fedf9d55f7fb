#include "Core/Render/Uv.h"

void Uv::Read(Archive& archive)
{
    archive.ReadFloat("u", u);
    archive.ReadFloat("v", v);
}

void Uv::Write(Archive& archive)
{
    archive.WriteFloat("u", u);
    archive.WriteFloat("v", v);
}

void UvRect::Read(Archive& archive)
{
    archive.ReadFloat("leftU", leftU);
    archive.ReadFloat("topV", topV);
    archive.ReadFloat("rightU", rightU);
    archive.ReadFloat("bottomV", bottomV);
}

void UvRect::Write(Archive& archive)
{
    archive.WriteFloat("leftU", leftU);
    archive.WriteFloat("topV", topV);
    archive.WriteFloat("rightU", rightU);
    archive.WriteFloat("bottomV", bottomV);
}

void Uv::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(u) + 2u * ComputeFletcher32(v) + 1u);
}

void UvRect::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(leftU) + ComputeFletcher32(topV) + ComputeFletcher32(rightU) +
                                    ComputeFletcher32(bottomV));
}
