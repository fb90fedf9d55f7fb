// One escort of a side in the heaven escort quest: where its escort unit and beacon start, and the
// point group its destination is drawn from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class HeavenEscortDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // "spawnPoint", "destinationPointGroup".
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    FixedString<kNameCapacity> spawnPoint;
    FixedString<kNameCapacity> destinationPointGroup;

private:
    // A name longer than its buffer is refused as naming none: cut, it could name another point.
    template <typename Io>
    void Visit(Io& io)
    {
        io.String("spawnPoint", spawnPoint.GetBuffer(), kNameCapacity);
        io.String("destinationPointGroup", destinationPointGroup.GetBuffer(), kNameCapacity);
    }
};
