// The structure part of a unit definition ("structure"): towers, lane inhibitors and the other
// buildings of a map.
#pragma once

#include "Core/Archive/Archive.h"

class UnitStructureDef : public Archivable
{
public:
    // "isStructure", then "isLaneInhibitor" and "isTower" only for a structure.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool isStructure = false;
    bool isLaneInhibitor = false;
    bool isTower = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
