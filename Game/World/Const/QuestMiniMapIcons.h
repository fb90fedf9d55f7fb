// The minimap icons of the quests of one objective type: those of primary and of secondary
// objectives, each animated, all icons of a kind moving in step with the program clock.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/World/Const/QuestMiniMapIconPair.h"

class Brush;

class QuestMiniMapIcons : public Archivable
{
public:
    // "primaryIcons", "secondaryIcons".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The pair's active or passive animation's frame at the seconds since the program started;
    // null for an animation that is not found.
    static Brush* GetIconFrame(const QuestMiniMapIconPair& pair, bool isActive);

    QuestMiniMapIconPair primaryIcons;
    QuestMiniMapIconPair secondaryIcons;

private:
    template <typename Io>
    void Visit(Io& io);
};
