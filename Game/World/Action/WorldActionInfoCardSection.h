// One section of an ability's tooltip: a described paragraph shown from a level on, with its number
// lines.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Game/World/Action/WorldActionInfoCardValue.h"

#include <cstdint>

class WorldActionInfoCardSection : public Archivable
{
public:
    // "description", "sectionVisibleMinimumLevel", "infoCardValueCount" with its "infoCardValue" items.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId description;
    int32_t sectionVisibleMinimumLevel = 0;
    DynamicVector<WorldActionInfoCardValue> infoCardValues;

private:
    template <typename Io>
    void Visit(Io& io);
};
