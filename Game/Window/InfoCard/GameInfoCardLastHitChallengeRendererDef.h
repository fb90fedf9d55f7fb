// The last-hit challenge cards' part of the card definition ("lastHitChallengeRendererDef"): the
// score card's title, labels and guide heading, the unit card's labels and value format (one
// parameter: the points), a simple card per bonus kind under the kind's name, the bonus value's
// label and the multi-kill format (two parameters: base points and size scalar). All empty until
// read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Window/InfoCard/SimpleCardDef.h"
#include "Game/World/Script/WorldScriptEnums.h"

class GameInfoCardLastHitChallengeRendererDef : public Archivable
{
public:
    // The keys in the order of the members below.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId totalScoreTitle;
    StringId totalScoreLabel;
    StringId totalScoreGuideSubTitle;
    StringId firstBloodLabel;
    StringId unitsKilledLabel;
    StringId unitsSpawnedLabel;
    StringId unitValueLabel;
    StringId unitValueFormat;
    EnumIndexedArray<LastHitChallengeBonusPointType, SimpleCardDef, kLastHitChallengeBonusPointTypeCount>
        bonusPointSimpleDefs;
    StringId bonusPointValueLabel;
    StringId killComboValueFormat;

private:
    template <typename Io>
    void Visit(Io& io);
};
