// A point of a move with the direction the unit should face or travel in there.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/Movement/UnitMoveWaypoint.h"

class UnitMoveDestination : public Archivable, public Checksummable, public UnitMoveWaypoint
{
public:
    // "position", "forward".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of both vectors, summed; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // The position and the direction are the base UnitMoveWaypoint.

private:
    template <typename Io>
    void Visit(Io& io);
};
