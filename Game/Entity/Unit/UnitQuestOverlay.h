// The unit component ("quest") that marks a unit a quest shows on its overlay.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class UnitQuestOverlay : public Archivable, public Checksummable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("hasQuestOverlay", hasQuestOverlay); }
    void Write(Archive& archive) override { archive.WriteBool("hasQuestOverlay", hasQuestOverlay); }
    // 1 when set.
    void GetChecksum(int32_t& checksum) const override { checksum = hasQuestOverlay ? 1 : 0; }

    bool hasQuestOverlay = false;
};
