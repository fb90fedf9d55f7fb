// One page of an account's kit for a hero as the REST interface gives it: the fields of the
// service's hero kit record, without its message behaviour.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/HeroKit.h"
#include "Game/ServiceRecords/ItemGuide.h"

#include <cstdint>

class QorRestJsonObject;

class QorRestHeroKit
{
public:
    void ReadJson(const QorRestJsonObject& json);
    // The same values as the hero-kit resource keeps them.
    Qor::HeroKit ToHeroKit() const;

    DynamicString heroName;
    int32_t pageIndex = 0;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    DynamicVector<Qor::ItemGuide> itemGuides;
};
