#include "Core/Render/Mesh/MeshMaterial.h"

#include "Core/Render/Texture/TextureId.h"

#include <utility>

DEFINE_READ_WRITE_THROUGH_VISIT(MeshMaterial)

template <typename Io>
void MeshMaterial::Visit(Io& io)
{
    for (auto [label, name] : {std::pair{"diffuseMap", &diffuseMap}, std::pair{"normalMap", &normalMap},
                               std::pair{"data0Map", &data0Map}, std::pair{"matCapMap", &matCapMap}})
        io.String(label, name->GetBuffer(), name->Capacity());
    if (io.IsReading() || !io.archive.IsMeta())
        return;
    for (const char* name :
         {diffuseMap.GetBuffer(), normalMap.GetBuffer(), data0Map.GetBuffer(), matCapMap.GetBuffer()})
        WriteTextureIdMetaLine(io.archive, name);
}
