// One bounty: an account challenge of the online service, named there by its type name, with its
// icons and texts, its reward and the points it asks for, and what earns those points. Only the
// field of its point type is archived after "pointType".
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class BountyDef final : public Archivable
{
public:
    using Text = FixedString<256>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Text typeName;
    BrushId closedIcon;
    BrushId openIcon;
    StringId name;
    StringId desc;
    int32_t rewardExperience = 0;
    int32_t requiredPoints = 0;
    Qor::BountyPointType pointType = Qor::BountyPointType::Invalid;
    // Of MatchWin.
    Qor::MatchType matchType = Qor::MatchType::Invalid;
    // Of HeroStrengthTypeWin.
    HeroStrengthType heroStrengthType = HeroStrengthType::Invalid;
    // Of HeroAttackTypeWin.
    HeroAttackType heroAttackType = HeroAttackType::Invalid;
    // Of QuestWin.
    Text questName;
    // Of LastHitChallengeScore.
    Text heroName;

private:
    // The fields, then the one field of the point type; a bounty without a point type asserts "false".
    template <typename Io>
    void Visit(Io& io);
};
