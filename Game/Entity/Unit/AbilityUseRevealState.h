// One side's reveal of a unit that used an ability on it: whether it runs, the tile the unit
// stood on and when the reveal was made or last renewed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Type/Checksum.h"

class AbilityUseRevealState : public Archivable, public Checksummable
{
public:
    // "isActive", "position", "timeOfCreation".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // (1 if active) + the two integers + the time's float checksum.
    void GetChecksum(int32_t& checksum) const override;

    bool operator==(const AbilityUseRevealState& other) const
    {
        return isActive == other.isActive && position == other.position && timeOfCreation == other.timeOfCreation;
    }

    bool isActive = false;
    // The revealed tile's column and row.
    Point position;
    // World seconds; -1 while no reveal runs.
    float timeOfCreation = -1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
