// A named, oriented place of a map that scripts, quests, computer players and placed entities refer
// to by name: spawn places, lane marks, shop places, anchors. Read with the world package; it does
// not change during a match.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector2.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class WorldPoint : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // "name", "position", "rotation", "gridSpacing", "pointType", "ownerTeam", "footprint".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedString<kNameCapacity> name;
    // On the ground: x and z.
    Vector2 position;
    Matrix33 rotation;
    // The scale of positions given relative to the point.
    float gridSpacing = 1.0f;
    // A WorldPointType value; its users give it meaning.
    int32_t pointType = 0;
    int32_t ownerTeam = 0;
    // The size of the area the point stands for.
    Size footprint;

private:
    template <typename Io>
    void Visit(Io& io);
};
