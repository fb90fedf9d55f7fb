// The target filters that constraints name by type: the ability whose definition gives the params'
// values (its proxy) keeps one filter per TargetFilterType, so a constraint in that definition's
// data reaches its custom filters and the standard ones alike.
#pragma once

#include "Game/Entity/Target/TargetEnums.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"

class Entity;
class TargetFilter;
class WorldActionParams;

// The filter of filterType of the proxy source ability's definition; null, reported, when the
// params carry no proxy of an ability definition; a type outside the 29 reports "IsIndexValid(i)".
const TargetFilter* FindSourceAbilityTargetFilter(const WorldActionParams& params, TargetFilterType filterType);

// Whether candidate passes filter for the params' first spawner and its side; false without a
// filter.
bool PassesTargetFilter(const TargetFilter* filter, Entity* candidate, const WorldActionParams& params);

// The answer of a kind that names a filter: asked for the target filter, it gives filterType.
void AnswerTargetFilterQuery(WorldActionPropertyQuery& query, WorldActionProperty property,
                             TargetFilterType filterType);
