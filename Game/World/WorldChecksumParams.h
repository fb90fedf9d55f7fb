// Which parts of a world a checksum covers.
#pragma once

#include "Core/Archive/Archive.h"

class WorldChecksumParams : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Every part: what a saved game carries and what playback compares.
    static WorldChecksumParams Whole()
    {
        WorldChecksumParams params;
        params.includeSystems = true;
        params.includeEntityContents = true;
        params.includeGrids = true;
        return params;
    }

    bool operator==(const WorldChecksumParams& rhs) const
    {
        return includeSystems == rhs.includeSystems && includeEntityContents == rhs.includeEntityContents &&
               includeGrids == rhs.includeGrids;
    }

    bool includeSystems = false;
    bool includeEntityContents = false;
    bool includeGrids = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
