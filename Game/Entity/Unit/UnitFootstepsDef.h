// The feet of a skin ("footsteps"): the foot definitions as the data gives them ("footDefCount",
// then that many "footDef"), and the effective list the skins of one skin index share, built once
// the definitions are loaded. A unit has at most one definition per foot kind.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitFootDef.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"

class UnitFootstepsDef : public Archivable
{
public:
    using FootDefs = FixedVector<UnitFootDef, kUnitFootTypeCount>;

    // A longer list is reported and keeps its first definitions.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The effective list from defaults (the first group's skin of the index) and overrides (this
    // skin's data): each default foot in order, replaced by the override of the same foot kind when
    // there is one. Overrides of feet the defaults lack are dropped.
    void BuildFootDefs(const FootDefs& defaults, const FootDefs& overrides);
    // The effective list is source as it stands.
    void CopyFootDefs(const FootDefs& source);

    // The first effective definition of the foot kind; null when there is none.
    UnitFootDef* FindFootDef(UnitFootType footType);

    FootDefs footDefsFromData;
    FootDefs footDefs;

private:
    template <typename Io>
    void Visit(Io& io);
};
