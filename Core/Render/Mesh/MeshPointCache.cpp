#include "Core/Render/Mesh/MeshPointCache.h"

#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Utility/Output.h"

void MeshPointCache::BuildPointCache(MeshResource& resource)
{
    for (int32_t i = 0; i < kMeshPointIdCount; ++i)
        resource.meshPointIndices[i] = -1;
    const MeshDef& def = *resource.GetDef();
    for (int32_t i = 0; i < def.points.Count(); ++i)
    {
        const char* pointName = def.points[i].name;
        const int32_t iType = FindEnumValue(GetEnumNames(MeshPointId::Invalid), pointName);
        if (iType < 0)
        {
            REPORT_ERROR("Unknown point type %s in %s", pointName, resource.GetPath());
            continue;
        }
        ASSERT_AS(resource.meshPointIndices[iType] == -1, "meshPointIndices.At(iType) == -1");
        resource.meshPointIndices[iType] = i;
    }
}
