// The navigation-mesh part of a unit definition ("navMesh"): whether units of the definition cut
// the navigation mesh, and the polygon they cut it with. Such units may not move once placed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Polygon2.h"

class UnitNavMeshDef : public Archivable
{
public:
    // "affectsNavMesh", then "navMeshPolygon" only when it is set; a cutting polygon without
    // vertices is reported.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool affectsNavMesh = false;
    Polygon2 navMeshPolygon;

private:
    template <typename Io>
    void Visit(Io& io);
};
