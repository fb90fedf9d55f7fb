/*
 * Visits one frame per objective type in each set, under a key made of the type's name and the
 * set's suffix, with all the underlays before the overlays.
 */
#include "Game/Window/Hud/QuestWindow/QuestObjectiveIconDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/FixedString.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuestObjectiveIconDef)

template <typename Io>
void QuestObjectiveIconDef::Visit(Io& io)
{
    const struct
    {
        const char* suffix;
        // A reference, so io works on the member itself and not on a copy.
        Frames& frames;
    } sets[] = {{"Underlay", underlays}, {"Overlay", overlays}};
    for (const auto& set : sets)
    {
        for (int32_t i = 0; i < kQuestObjectiveTypeCount; ++i)
        {
            FixedString<64> label;
            label.Format("%s%s", ToString(static_cast<QuestObjectiveType>(i)), set.suffix);
            io.Field(label.GetBuffer(), set.frames[i]);
        }
    }
}
