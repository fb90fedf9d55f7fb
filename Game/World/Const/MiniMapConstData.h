// The "miniMap" section of the world constants: the colour of fog on the mini map and the drawing
// order of each kind of unit icon.
#pragma once

#include "Core/Render/Color.h"
#include "Game/World/Const/MiniMapSortValues.h"
#include "Game/World/WorldConstData.h"

class MiniMapConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    Color fogOfWarColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    MiniMapSortValues heroSortValues;
    MiniMapSortValues petSortValues;
    MiniMapSortValues structureSortValues;
    MiniMapSortValues standardMinionSortValues;
    MiniMapSortValues priorityMinionSortValues;
    MiniMapSortValues creepCampSpawnerSortValues;

private:
    template <typename Io>
    void Visit(Io& io);
};
