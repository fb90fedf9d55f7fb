// The look shared by the buttons of a level-up row: the icon while no level can be gained, the
// animation played once from the moment the row has opened and the one looped after it, and the
// texts of the buttons' card, whose kind the row chooses (the ability row's title and top-level
// texts, the glyph row's simple card).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"

class IncreaseAbilityLevelButtonSharedDef : public Archivable
{
public:
    // infoCardDef: the row's card definition, read under "infoCardDef"; outlives this.
    explicit IncreaseAbilityLevelButtonSharedDef(Archivable& infoCardDef);

    // "cannotUpgradeIcon", "canUpgradeIconInitialAnimation", "canUpgradeIconLoopingAnimation",
    // "infoCardDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId cannotUpgradeIcon;
    BrushAnimationId canUpgradeIconInitialAnimation;
    BrushAnimationId canUpgradeIconLoopingAnimation;

private:
    template <typename Io>
    void Visit(Io& io);

    Archivable& infoCardDef;
};
