// One value of an ability that a piece of meta-game gear replaces: the value type and the table
// that stands in for the ability's own.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/Action/WorldActionValueType.h"

class ItemGearModifierValue : public Archivable
{
public:
    // "valueType", "valueTable" (as many values as the archive's table size).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    WorldActionValueType valueType = WorldActionValueType::Invalid;
    WorldActionValueTable valueTable;

private:
    template <typename Io>
    void Visit(Io& io);
};
