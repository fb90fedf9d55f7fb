// The look of a pip count (quest and objective progress): where its pips stand, the underlay of
// every pip and the icons of the lit ones, either one set for every quest objective type or one
// set for all of them.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Quest/QuestEnums.h"
#include "Game/UserInterface/PipCountIconData.h"
#include "Game/UserInterface/PipCountLayoutData.h"

class PipCountRenderData : public Archivable
{
public:
    using ObjectiveTypeIcons = EnumIndexedArray<QuestObjectiveType, PipCountIconData, kQuestObjectiveTypeCount>;

    // "layoutData", "underlay", "hasObjectiveTypeIcons", then "objectiveTypeIconDatas" with it or
    // "iconData" without.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Makes the textures of the underlay and of every icon in use now (all three objective
    // types' with objective type icons).
    void ResolveBrushes() const;
    // The icons of the objective type; a type outside the three is reported and gets the first.
    const PipCountIconData& GetIconData(QuestObjectiveType objectiveType) const;

    PipCountLayoutData layoutData;
    BrushId underlay;
    bool hasObjectiveTypeIcons = false;
    ObjectiveTypeIcons objectiveTypeIconDatas;
    PipCountIconData iconData;

private:
    template <typename Io>
    void Visit(Io& io);
};
