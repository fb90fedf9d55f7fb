// The bar look of an ability resource: the resource ("resourceType", by name) and, for the
// resources the interface shows as bars (Mana, Rage and Energy), the bar's render data
// ("barRenderData"). Health has no bar data; a resource of no known name is reported once, as it is
// read, and reads no bar data.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/UserInterface/CompositeBarRenderData.h"

class AbilityResourceBarDef : public Archivable
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Whether the resource has a bar, and so bar data.
    bool HasBar() const;

    AbilityResourceType resourceType = AbilityResourceType::Invalid;
    CompositeBarRenderData barRenderData;

private:
    template <typename Io>
    void Visit(Io& io);
};
