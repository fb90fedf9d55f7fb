// A corner of a funnel path: a ground position a unit walks through.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/List.h"

class NavMeshFunnelPathNode : public Archivable, public Checksummable
{
public:
    NavMeshFunnelPathNode() = default;
    explicit NavMeshFunnelPathNode(const Vector2& position_)
        : position(position_)
    {
    }
    NavMeshFunnelPathNode(const NavMeshFunnelPathNode&) = default;
    NavMeshFunnelPathNode& operator=(const NavMeshFunnelPathNode&) = default;

    // "position".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of the position's two floats.
    void GetChecksum(int32_t& checksum) const override;

    Vector2 position;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Nodes from "NavMeshFunnelPathPoolListNodeFactory".
using NavMeshFunnelPath = List<NavMeshFunnelPathNode>;
