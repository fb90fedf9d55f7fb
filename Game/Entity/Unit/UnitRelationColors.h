// One colour per relation of a unit to the client's active player: its own hero and other units,
// the heroes, other mobile units and static units of allied and enemy players, the wave units of
// each side, and the units of no side. The user interface colours health bars, minimap dots, the
// unit under the cursor and selection billboards by it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Color.h"

class Entity;

class UnitRelationColors : public Archivable
{
public:
    // The eleven colours under their names, in the order of the members.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The colour of the unit's relation to the active player of its world's client; opaque white
    // for a unit on a world without a client (or for no unit). Players' units are told apart by
    // whether they can ever move, not by whether a stun or root holds them now.
    const Color& GetUnitRelationColor(const Entity* unit) const;

    Color activePlayerHero = kOpaqueWhite;
    Color activePlayerMinion = kOpaqueWhite;
    Color friendlyPlayerHero = kOpaqueWhite;
    Color friendlyPlayerMinion = kOpaqueWhite;
    Color friendlyWaveMinion = kOpaqueWhite;
    Color friendlyStaticUnit = kOpaqueWhite;
    Color enemyPlayerHero = kOpaqueWhite;
    Color enemyPlayerMinion = kOpaqueWhite;
    Color enemyWaveMinion = kOpaqueWhite;
    Color enemyStaticUnit = kOpaqueWhite;
    Color noTeamUnit = kOpaqueWhite;

private:
    template <typename Io>
    void Visit(Io& io);

    static inline const Color kOpaqueWhite = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
