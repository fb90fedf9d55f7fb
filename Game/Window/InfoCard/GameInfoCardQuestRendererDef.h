// The quest cards' part of the card definition ("questRendererDef"): the titles and icons of the
// progress, timeline and rewards cards, the team and winner formats (one parameter: a team's
// name), the result of an expired quest, and the labels of the time limit, the optional
// instructions and the two timeline times. All empty until read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/StringId.h"

class GameInfoCardQuestRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId summaryTitle;
    BrushId timelineIcon;
    StringId timelineTitle;
    StringId perTeamValueFormat;
    BrushId rewardsIcon;
    StringId rewardsTitle;
    BrushId goldIcon;
    StringId questExpiredText;
    StringId winningTeamFormat;
    StringId timeLimitText;
    StringId optionalInstructionHeaderText;
    StringId timeRemainingInQuestText;
    StringId timeUntilQuestText;

private:
    template <typename Io>
    void Visit(Io& io);
};
