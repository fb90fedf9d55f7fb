/*
 * Archives a hero's win statistic id as a single string, with reading and writing sharing one key,
 * one fixed buffer and one capacity, so both stay symmetric.
 */
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

// The statistic counted when the hero wins ("winStatId").
class UnitHeroSteamStatsDef : public Archivable
{
public:
    static constexpr int32_t kTextCapacity = 256;

    void Read(Archive& archive) override { archive.ReadString("winStatId", winStatId.GetBuffer(), kTextCapacity); }
    void Write(Archive& archive) override { archive.WriteString("winStatId", winStatId.GetBuffer(), kTextCapacity); }

    FixedString<kTextCapacity> winStatId;
};
