// The add-ons a skin dresses its wearer with: those always created, then the groups each of which
// creates at most one of its candidates, drawn from the unit's own seed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Unit/AddonGroup.h"

class UnitAddonsDef : public Archivable
{
public:
    // "addons" (the id list), then "addonGroupCount"/"addonGroup".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefIdList addons;
    DynamicVector<AddonGroup> addonGroups;

private:
    template <typename Io>
    void Visit(Io& io);
};
