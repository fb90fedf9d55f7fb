// The triangles a path search found for a unit, from the triangle under the source to the last
// triangle reached, with the question that found them. A state archives the question and the
// triangles' ids: a search of the same question after a load could answer other triangles, since
// the towers it steers around may have died meanwhile. A path of a state written before paths
// carried their triangles is searched again.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/List.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"

#include <cstdint>

class NavMeshPathFinder;
class NavTriangle;
class World;

class NavMeshPath : public Archivable, public Checksummable
{
public:
    using TriangleList = List<NavTriangle*>;

    // Nodes from "NavTrianglePoolListNodeFactory".
    NavMeshPath();

    bool HasPath() const { return !triangles.IsEmpty(); }
    // Archived as a path: found, or read and waiting for Restore.
    bool HasPathOrPendingRestore() const { return HasPath() || isRestorePending; }
    const TriangleList& Triangles() const { return triangles; }
    NavTriangle* SourceTriangle() const { return sourceTriangle; }
    NavTriangle* DestinationTriangle() const { return destinationTriangle; }
    const NavMeshPathParams& Params() const { return params; }

    // Empties the triangles and clears the search's triangles and question.
    void Clear();
    // After a state load, when a path was archived: takes the triangles of the ids read, or, for a
    // state without them or ids that do not make a path on this mesh (reported), searches again with
    // the question read.
    void Restore(World* world);

    // "hasPath" and, when true, "params" and, in a state of a form that has them, the triangle ids
    // as "triangleCount" and one "id" each.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // 1 with a path, plus the question's checksum.
    void GetChecksum(int32_t& checksum) const override;

private:
    friend class NavMeshPathFinder;

    TriangleList triangles;
    NavTriangle* sourceTriangle = nullptr;
    NavTriangle* destinationTriangle = nullptr;
    NavMeshPathParams params;
    // A path was read whose triangles Restore finds again.
    bool isRestorePending = false;
    // The ids read for Restore, while it is pending.
    DynamicVector<int32_t> restoredTriangleIds;

    template <typename Io>
    void Visit(Io& io);
};
