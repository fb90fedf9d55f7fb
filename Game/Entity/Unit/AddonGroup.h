// A random choice of a skin: at most one of its candidates is created, or none, each outcome by
// its weight.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/AddonGroupEntry.h"

#include <cstdint>

class AddonGroup : public Archivable
{
public:
    // "createNoAddonChanceWeight", then "addonCount"/"addon".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t createNoAddonChanceWeight = 0;
    DynamicVector<AddonGroupEntry> addons;

private:
    template <typename Io>
    void Visit(Io& io);
};
