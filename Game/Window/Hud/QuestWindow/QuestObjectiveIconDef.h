// The frames of a quest status icon by the objective's relation to the local player: an underlay
// drawn under the quest's icon and an overlay over it for each of Friendly, Enemy and Neutral, read
// as "FriendlyUnderlay", "EnemyUnderlay", "NeutralUnderlay", then the three "...Overlay" brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Quest/QuestEnums.h"

class QuestObjectiveIconDef : public Archivable
{
public:
    using Frames = FixedArray<BrushId, kQuestObjectiveTypeCount>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Indexed by the objective type; another index is reported by the array.
    Frames underlays;
    Frames overlays;

private:
    template <typename Io>
    void Visit(Io& io);
};
