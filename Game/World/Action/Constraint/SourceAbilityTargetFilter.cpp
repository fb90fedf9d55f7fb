/*
 * Finds a target filter through the params' proxy source ability, tests a candidate against a
 * filter, and answers property queries that ask for a filter type.
 */
#include "Game/World/Action/Constraint/SourceAbilityTargetFilter.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/World/Action/WorldActionParams.h"

const TargetFilter* FindSourceAbilityTargetFilter(const WorldActionParams& params, TargetFilterType filterType)
{
    const Entity* proxy = params.proxySourceAbility;
    const IAbilityDef* def = proxy != nullptr ? IAbilityDef::FromDef(proxy->Def()) : nullptr;
    if (!ASSERT_AS(def != NULL, "proxySourceAbility != NULL && proxySourceAbility->Def()->iAbilityDef != NULL"))
        return nullptr;
    return def->GetTargetFilter(filterType);
}

bool PassesTargetFilter(const TargetFilter* filter, Entity* candidate, const WorldActionParams& params)
{
    // The null test comes first, so the result of a failed lookup can be passed straight in and
    // simply refuses the candidate.
    return filter != nullptr && TargetConstraintSatisfiedQuery::Build(candidate, filter, params).IsSatisfied();
}

void AnswerTargetFilterQuery(WorldActionPropertyQuery& query, WorldActionProperty property, TargetFilterType filterType)
{
    if (property != WorldActionProperty::TargetFilter)
        return;
    // Reached for TargetFilter alone; for other properties the query keeps what it held.
    query.found = true;
    query.secondaryValue = filterType;
}
