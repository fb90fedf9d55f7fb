// The triangles a path search found for a unit, from the triangle under the source to the last
// triangle reached, with the question that found them. A state archives only the question: a
// loaded path is searched again, which answers the same triangles on every client.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/List.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"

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
    const TriangleList& Triangles() const { return triangles; }
    NavTriangle* SourceTriangle() const { return sourceTriangle; }
    NavTriangle* DestinationTriangle() const { return destinationTriangle; }
    const NavMeshPathParams& Params() const { return params; }

    // Empties the triangles and clears the search's triangles and question.
    void Clear();
    // After a state load: searches again with the question read, when a path was archived.
    void Restore(World* world);

    // "hasPath" and, when true, "params".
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
};
