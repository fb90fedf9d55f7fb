// The "userInterface" section of the world constants: the in-match interface's constants. The
// inventory keeps its last consumableItemSlotCount buttons for consumable items.
#pragma once

#include "Game/World/WorldConstData.h"

#include <cstdint>

class UserInterfaceConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t consumableItemSlotCount = 0;
};
