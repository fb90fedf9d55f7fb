// A hero kit used while the online service is not there: the points put into each attribute and
// the names of the gear it holds.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

class OfflineHeroKit : public Archivable
{
public:
    using GearName = FixedString<256>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DynamicVector<int32_t> attributePoint;
    DynamicVector<GearName> gearName;

private:
    template <typename Io>
    void Visit(Io& io);
};
