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
