#include "Game/World/Action/Point/WorldActionPointOperator.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/Point/ChangeBuffFloatValuePointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateBuffAgentPointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateDelayedUnitInCreepCampPointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateSkillshotProjectilePointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateUnitsPointOperatorAtomic.h"
#include "Game/World/Action/Point/PlayPointEffectPointOperatorAtomic.h"
#include "Game/World/Action/Point/PlayProjectileEffectFromEntityPointOperatorAtomic.h"
#include "Game/World/Action/Point/SendExplicitTriggerToSecondaryEntityPointOperatorAtomic.h"
#include "Game/World/Action/Point/SendTriggerToSecondaryActionBuffPointOperatorAtomic.h"
#include "Game/World/Action/Point/TeleportEntityPointOperatorAtomic.h"

WorldActionPointOperator::WorldActionPointOperator(const WorldActionPointOperator& source)
{
    *this = source;
}

WorldActionPointOperator& WorldActionPointOperator::operator=(const WorldActionPointOperator& source)
{
    if (this == &source)
        return *this;
    operatorType = source.operatorType;
    atomic.reset();
    if (source.atomic != nullptr)
    {
        atomic = CreateAtomic(operatorType);
        if (atomic != nullptr)
            CopyArchivable(*atomic, *source.atomic);
    }
    return *this;
}

void WorldActionPointOperator::Read(Archive& archive)
{
    ReadEnum(archive, "operatorType", operatorType);
    atomic.reset();
    atomic = CreateAtomic(operatorType);
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

void WorldActionPointOperator::Write(Archive& archive)
{
    WriteEnum(archive, "operatorType", operatorType);
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
}

std::unique_ptr<WorldActionPointOperatorAtomic> WorldActionPointOperator::CreateAtomic(
    WorldActionPointOperatorType type)
{
    using Type = WorldActionPointOperatorType;
    switch (type)
    {
    case Type::Invalid:
        return nullptr;
    case Type::ChangeBuffFloatValue:
        return std::make_unique<ChangeBuffFloatValuePointOperatorAtomic>();
    case Type::CreateBuffAgent:
        return std::make_unique<CreateBuffAgentPointOperatorAtomic>();
    case Type::CreateSkillshotProjectile:
        return std::make_unique<CreateSkillshotProjectilePointOperatorAtomic>();
    case Type::CreateUnits:
        return std::make_unique<CreateUnitsPointOperatorAtomic>();
    case Type::CreateDelayedUnitInCreepCamp:
        return std::make_unique<CreateDelayedUnitInCreepCampPointOperatorAtomic>();
    case Type::PlayPointEffect:
        return std::make_unique<PlayPointEffectPointOperatorAtomic>();
    case Type::PlayProjectileEffectFromEntity:
        return std::make_unique<PlayProjectileEffectFromEntityPointOperatorAtomic>();
    case Type::SendExplicitTriggerToSecondaryEntity:
        return std::make_unique<SendExplicitTriggerToSecondaryEntityPointOperatorAtomic>();
    case Type::SendTriggerToSecondaryActionBuff:
        return std::make_unique<SendTriggerToSecondaryActionBuffPointOperatorAtomic>();
    case Type::TeleportEntity:
        return std::make_unique<TeleportEntityPointOperatorAtomic>();
    default:
        ASSERT(false);
        return nullptr;
    }
}

void WorldActionPointOperator::SetType(WorldActionPointOperatorType newType)
{
    operatorType = newType;
    atomic = CreateAtomic(newType);
}

WorldActionResult WorldActionPointOperator::Apply(const WorldActionParams& params, const Vector3& point, Entity* entity,
                                                  float delayTime, float travelTime) const
{
    if (atomic == nullptr)
        return WorldActionResult();
    return atomic->Apply(params, point, entity, delayTime, travelTime);
}

bool WorldActionPointOperator::operator==(const WorldActionPointOperator& rhs) const
{
    if (operatorType != rhs.operatorType || (atomic == nullptr) != (rhs.atomic == nullptr))
        return false;
    return atomic == nullptr || HaveSameArchivedForm(*atomic, *rhs.atomic);
}
