// The checksum of a world at one tick, compared between host and clients, on loading and in
// playback. The four values are sums with 32-bit wrap-around, hence unsigned.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/World/WorldChecksumParams.h"

#include <cstdint>

class WorldChecksum final : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // True when tick and the four values agree. Checksums taken with different parameters cannot
    // be compared: that is reported, and the values are compared all the same.
    static bool IsEqual(const WorldChecksum& lhs, const WorldChecksum& rhs);

    // "(tick) : random | systems | entities | grids", for logs.
    FixedString<128> ToString() const;

    WorldChecksumParams params;
    int32_t tick = -1;
    uint32_t random = 0;
    uint32_t systems = 0;
    uint32_t entities = 0;
    uint32_t grids = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
