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

namespace
{
// Each kind with its class, for making an operator's atomic and for its size.
template <typename Visit>
bool VisitKind(WorldActionPointOperatorType type, Visit&& visit)
{
    using Type = WorldActionPointOperatorType;
    switch (type)
    {
    case Type::ChangeBuffFloatValue:
        visit(static_cast<ChangeBuffFloatValuePointOperatorAtomic*>(nullptr));
        return true;
    case Type::CreateBuffAgent:
        visit(static_cast<CreateBuffAgentPointOperatorAtomic*>(nullptr));
        return true;
    case Type::CreateSkillshotProjectile:
        visit(static_cast<CreateSkillshotProjectilePointOperatorAtomic*>(nullptr));
        return true;
    case Type::CreateUnits:
        visit(static_cast<CreateUnitsPointOperatorAtomic*>(nullptr));
        return true;
    case Type::CreateDelayedUnitInCreepCamp:
        visit(static_cast<CreateDelayedUnitInCreepCampPointOperatorAtomic*>(nullptr));
        return true;
    case Type::PlayPointEffect:
        visit(static_cast<PlayPointEffectPointOperatorAtomic*>(nullptr));
        return true;
    case Type::PlayProjectileEffectFromEntity:
        visit(static_cast<PlayProjectileEffectFromEntityPointOperatorAtomic*>(nullptr));
        return true;
    case Type::SendExplicitTriggerToSecondaryEntity:
        visit(static_cast<SendExplicitTriggerToSecondaryEntityPointOperatorAtomic*>(nullptr));
        return true;
    case Type::SendTriggerToSecondaryActionBuff:
        visit(static_cast<SendTriggerToSecondaryActionBuffPointOperatorAtomic*>(nullptr));
        return true;
    case Type::TeleportEntity:
        visit(static_cast<TeleportEntityPointOperatorAtomic*>(nullptr));
        return true;
    default:
        return false;
    }
}
} // namespace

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
    if (type == WorldActionPointOperatorType::Invalid)
        return nullptr;
    std::unique_ptr<WorldActionPointOperatorAtomic> created;
    const bool known = VisitKind(type, [&created]<typename Atomic>(Atomic*) { created = std::make_unique<Atomic>(); });
    ASSERT_AS(known, "false");
    return created;
}

size_t WorldActionPointOperator::AtomicSize(WorldActionPointOperatorType type)
{
    if (!ASSERT_AS(IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)), "false"))
        return 0;
    size_t size = 0;
    VisitKind(type, [&size]<typename Atomic>(Atomic*) { size = sizeof(Atomic); });
    return size;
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
