// The unit card's part of the card definition ("unitRendererDef"): the gold icon, the labels of the
// bounty, of a camp's respawn time and of the buffs a unit or its (baited) camp rewards, and the
// tags of the large and epic monster and the two altar traits. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class GameInfoCardUnitRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId goldIcon;
    StringId bountyLabel;
    StringId respawnTimeLabel;
    StringId buffRewardLabel;
    StringId baitBuffRewardLabel;
    StringId largeMonsterTraitTag;
    StringId epicMonsterTraitTag;
    StringId beastBuffTraitTag;
    StringId plantBuffTraitTag;

private:
    template <typename Io>
    void Visit(Io& io);
};
