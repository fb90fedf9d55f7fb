// What a unit derived from its triangle path: the corners still to walk to, and where it stood
// when they were found.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/Checksum.h"
#include "Game/AI/NavMesh/NavMeshFunnelPathNode.h"

class NavMeshTransitInfo : public Archivable, public Checksummable
{
public:
    NavMeshTransitInfo();

    // Not updated, start position zero, no corners.
    void Clear();

    // "isUpdated", "startPosition", "funnelPath" (the count, then each corner as "node").
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // 1 when updated, the Fletcher-32 of the start position and the funnel path's list checksum.
    void GetChecksum(int32_t& checksum) const override;
    // The part of the checksum the bytes of isUpdated and startPosition decide.
    uint32_t ValuesChecksum() const;

    // A funnel path was built for the current triangle path.
    bool isUpdated = false;
    Vector2 startPosition;
    NavMeshFunnelPath funnelPath;

private:
    template <typename Io>
    void Visit(Io& io);
};
