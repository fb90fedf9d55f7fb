// Whether one side sees a unit, and where and when it saw it last.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ContainerChecksum.h"

#include <cstdint>

class UnitDetectedState : public Archivable, public Checksummable
{
public:
    // "isDetected", "lastDetectedPosition", "lastDetectedTime".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // (1 if detected) + the position's float checksum + the time's.
    void GetChecksum(int32_t& checksum) const override;
    // The checksum's two parts: the time moves at every update the side sees the unit, the rest
    // only as the unit is seen or lost, or moves while seen.
    uint32_t SightingChecksum() const { return ElementChecksum(isDetected) + ElementChecksum(lastDetectedPosition); }
    uint32_t TimeChecksum() const { return ElementChecksum(lastDetectedTime); }

    bool isDetected = false;
    Vector3 lastDetectedPosition;
    // World seconds of the last update in which the side saw the unit; below 0 while it never has.
    float lastDetectedTime = -1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
