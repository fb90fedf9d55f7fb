// What the hero commands share: finding the hero they steer, the ground point under a click, the
// order every command starts from, and the click feedback the sending client shows.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Command/CommandClickFeedback.h"
#include "Game/Entity/Order/OrderParams.h"

#include <cstdint>

class Entity;
class EntityDefId;
class World;

namespace HeroCommandOrders
{
// The hero of the world's player of playerIndex; a missing player or hero is reported and gives
// null.
Entity* GetPlayerHero(World& world, int32_t playerIndex);
// The hero's own ability of the kind abilityDefId names (ability sets, items, then the dynamic
// ability); null when the hero has none.
Entity* FindHeroAbility(const Entity& hero, const EntityDefId& abilityDefId);
// The point under (x, z) on the terrain surface that physics uses.
Vector3 GroundPoint(const World& world, float x, float z);
// An order of type from a command for unit: it blocks the unit AI, may walk into casting range and
// chase a lost target when the unit can move in lines, and updates the AI's attack choices.
OrderParams CommandOrder(const Entity& unit, OrderType type);
// A command's move of hero to the ground point under (x, z) with the given attack-move type.
OrderParams GroundMoveOrder(const World& world, const Entity& hero, float x, float z, int32_t attackMoveType);
// The order goes to the unit's queue.
void AddOrder(Entity& unit, const OrderParams& params);

// Whether the sending client shows click feedback for a command of playerIndex: only on a client's
// world, only for its active player, and not in cinematic mode.
bool ShowsClickFeedback(const World& world, int32_t playerIndex);
// The effect at the ground point under (x, z); then a living hero's voice line without a target.
void ShowGroundClick(World& world, int32_t playerIndex, float x, float z, CommandClickEffect effect,
                     UnitDialogType voiceLine);
// The effect on the unit of targetId when there is one; then a living hero's voice line, aimed at
// that unit when voiceLineHasTarget.
void ShowUnitClick(World& world, int32_t playerIndex, int32_t targetId, CommandClickEffect effect,
                   UnitDialogType voiceLine, bool voiceLineHasTarget);
} // namespace HeroCommandOrders
