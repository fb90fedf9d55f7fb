// One package of the world manifest: its name and its meta data.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/World/WorldMetaData.h"

#include <cstdint>

struct WorldData
{
    static constexpr int32_t kNameCapacity = 256;

    FixedString<kNameCapacity> name;
    WorldMetaData metaData;
};
