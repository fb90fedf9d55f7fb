// One recommended item build of a hero: its name and at most six items.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/DynamicString.h"
#include "Core/String/StringId.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class Entity;

class UnitItemGuide : public Archivable
{
public:
    static constexpr int32_t kMaxItemCount = 6;

    // "guideName", then "itemCount"/"item"; more than six items are reported and none is read.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The guide's name text, then the definition name of each item.
    void ToStrings(DynamicVector<DynamicString>& out) const;
    // How many of the guide's items are of item's definition: each counts once, or with the
    // item's stack count when its definition stacks.
    int32_t CountItem(const Entity& item) const;

    StringId guideName;
    FixedVector<EntityDefId, kMaxItemCount> items;

private:
    template <typename Io>
    void Visit(Io& io);
};
