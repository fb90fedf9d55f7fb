#include "Core/Render/Mesh/MeshMaterial.h"

#include "Core/Render/Texture/TextureId.h"

#include <utility>

namespace
{
template <typename Fields>
void VisitMaterial(Fields fields, MeshMaterial& material)
{
    for (auto [label, name] :
         {std::pair{"diffuseMap", &material.diffuseMap}, std::pair{"normalMap", &material.normalMap},
          std::pair{"data0Map", &material.data0Map}, std::pair{"matCapMap", &material.matCapMap}})
        fields.String(label, name->GetBuffer(), name->Capacity());
}
}

void MeshMaterial::Read(Archive& archive)
{
    VisitMaterial(FieldReader{archive}, *this);
}

void MeshMaterial::Write(Archive& archive)
{
    VisitMaterial(FieldWriter{archive}, *this);
    if (!archive.IsMeta())
        return;
    for (const char* name :
         {diffuseMap.GetBuffer(), normalMap.GetBuffer(), data0Map.GetBuffer(), matCapMap.GetBuffer()})
        WriteTextureIdMetaLine(archive, name);
}
