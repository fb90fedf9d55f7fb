// Where a unit's running event physics stands: when it started, how long the travel takes, the
// points of its curve, how it follows a parent and what has happened so far.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class UnitEventPhysicsState : public Archivable, public Checksummable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // Tick time of the start.
    float startTime = 0.0f;
    float travelTime = 0.0f;
    Vector3 startPosition;
    Vector3 midPosition;
    Vector3 stopPosition;
    Vector3 parentOffset;
    float distanceFromParent = 0.0f;
    bool xzTranslationLocked = false;
    bool isTravelFinished = false;
    // The unit's basis as the current tick began.
    Basis prevBasis;
    bool hasDisjoined = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
