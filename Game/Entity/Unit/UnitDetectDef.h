// The detection part of a unit definition (the object "detect"): how far the unit sees, and
// whether it is seen only while its player's hero is.
#pragma once

#include "Core/Archive/Archive.h"

class UnitDetectDef : public Archivable
{
public:
    // "detectRadius", "onlyDetectedIfPlayerHeroIsDetected". A radius outside 0 to the largest
    // vision radius (or not a number) is reported and the radius stays as it was.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The radius fits the vision bitmaps, a minion's with the reach of its group's blob.
    void Validate(bool isMinion) const;

    // In tiles; 0 for a unit that does not detect.
    float detectRadius = 0.0f;
    bool onlyDetectedIfPlayerHeroIsDetected = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
