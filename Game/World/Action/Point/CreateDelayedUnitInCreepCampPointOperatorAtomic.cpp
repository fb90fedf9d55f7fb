#include "Game/World/Action/Point/CreateDelayedUnitInCreepCampPointOperatorAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"

void CreateDelayedUnitInCreepCampPointOperatorAtomic::Read(Archive& archive)
{
    archive.ReadField("unitTypeToCreate", unitTypeToCreate);
    ReadEnum(archive, "creepCampMemberActor", creepCampMemberActor);
}

void CreateDelayedUnitInCreepCampPointOperatorAtomic::Write(Archive& archive)
{
    archive.WriteField("unitTypeToCreate", unitTypeToCreate);
    WriteEnum(archive, "creepCampMemberActor", creepCampMemberActor);
}

WorldActionResult CreateDelayedUnitInCreepCampPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                         const Vector3&, Entity* entity, float,
                                                                         float) const
{
    if (CreatedEntities::AsUnit(params.GetActorEntity(creepCampMemberActor, entity, entity)) != nullptr)
        ASSERT_AS(false, "the creep camps a created unit joins are not in the program");
    return WorldActionResult();
}
