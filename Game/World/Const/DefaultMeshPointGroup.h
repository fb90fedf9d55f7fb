// The mesh points a unit mesh point group stands for when a unit's mesh does not name its own:
// the group and its points, under "meshPointCount" and "meshPoint".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/UnitMeshPointGroupId.h"

class DefaultMeshPointGroup : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    UnitMeshPointGroupId groupId = UnitMeshPointGroupId::Invalid;
    DynamicVector<MeshPointId> meshPoints;

private:
    template <typename Io>
    void Visit(Io& io);
};
