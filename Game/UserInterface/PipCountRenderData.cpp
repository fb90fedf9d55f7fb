/*
 * Serializes a pip count's look, loads its textures and hands out its icons. hasObjectiveTypeIcons
 * decides in all three whether the per-type array or the single icon set is used.
 */
#include "Game/UserInterface/PipCountRenderData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PipCountRenderData)

template <typename Io>
void PipCountRenderData::Visit(Io& io)
{
    io.Object("layoutData", layoutData);
    io.Field("underlay", underlay);
    // The flag is visited before the icons because the branch below tests it: on a read it must
    // already hold the archive's value, or the wrong key would be looked up.
    io.Bool("hasObjectiveTypeIcons", hasObjectiveTypeIcons);
    if (hasObjectiveTypeIcons)
        io.Object("objectiveTypeIconDatas", objectiveTypeIconDatas);
    else
        io.Object("iconData", iconData);
}

void PipCountRenderData::ResolveBrushes() const
{
    underlay.LoadBrushTextures();
    if (!hasObjectiveTypeIcons)
    {
        iconData.LoadBrushTextures();
        return;
    }
    for (int32_t i = 0; i < kQuestObjectiveTypeCount; ++i)
        objectiveTypeIconDatas[i].LoadBrushTextures();
}

const PipCountIconData& PipCountRenderData::GetIconData(QuestObjectiveType objectiveType) const
{
    if (!hasObjectiveTypeIcons)
        return iconData;
    const int32_t index = static_cast<int32_t>(objectiveType);
    if (!ASSERT_AS(objectiveTypeIconDatas.IsIndexValid(index), "IsIndexValid(i)"))
        return objectiveTypeIconDatas[0];
    return objectiveTypeIconDatas[index];
}
