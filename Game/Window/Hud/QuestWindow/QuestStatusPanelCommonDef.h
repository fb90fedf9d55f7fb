// The looks every quest kind's status shares: the objective icon's frames ("icon") and the two bar
// layouts the quest kinds choose between ("oneIconOneBar", "oneIconTwoBars").
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/QuestWindow/QuestObjectiveIconDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusOneIconOneBarDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusOneIconTwoBarsDef.h"

class QuestStatusPanelCommonDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("icon", icon);
        io.Object("oneIconOneBar", oneIconOneBar);
        io.Object("oneIconTwoBars", oneIconTwoBars);
    }

    QuestObjectiveIconDef icon;
    QuestStatusOneIconOneBarDef oneIconOneBar;
    QuestStatusOneIconTwoBarsDef oneIconTwoBars;
};
