// The unit component ("quest") that marks a unit a quest shows on its overlay.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"

class UnitQuestOverlay : public Archivable, public Checksummable
{
public:
    void Read(Archive& archive) override
    {
        archive.ReadBool("hasQuestOverlay", hasQuestOverlay);
        flagSum.MarkChanged();
    }
    void Write(Archive& archive) override { archive.WriteBool("hasQuestOverlay", hasQuestOverlay); }
    // 1 when set.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(flagSum.Get([this] { return hasQuestOverlay ? 1u : 0u; }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return flagSum; }

    bool HasQuestOverlay() const { return hasQuestOverlay; }
    void SetHasQuestOverlay(bool value)
    {
        hasQuestOverlay = value;
        flagSum.MarkChanged();
    }

private:
    bool hasQuestOverlay = false;
    PartKeptChecksum flagSum;
};
