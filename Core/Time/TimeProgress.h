// How far a timed effect has run, 0 to 1, advanced by elapsed time. Part of
// world state: archived and summed into checksums.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"

class TimeProgress : public ArchivableField, public Checksummable
{
public:
    // Adds timeElapsed / totalTime, stopping at 1; a totalTime that is 0,
    // negative or not a number completes at once. Times in seconds.
    void Update(float totalTime, float timeElapsed);
    // The value Update would store, without storing it.
    float PeekProgress(float totalTime, float timeElapsed) const;

    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;
    // Fletcher-32 of the float's bits.
    void GetChecksum(int32_t& checksum) const override;

    float progress = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io, const char* label);
};
