/*
 * Holds one point operator as a kind plus an owned atomic of the class that matches it. A
 * compile-time list maps kinds to classes, and loading, copying and SetType all create their
 * atomic through CreateAtomic, so kind and class stay in step. Apply then forwards to the atomic
 * through its virtual method.
 */
#include "Game/World/Action/Point/WorldActionPointOperator.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/KindList.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/KindedAtomicRecord.h"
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

// Goes through assignment, so the deep copy of the atomic is written in one place.
WorldActionPointOperator::WorldActionPointOperator(const WorldActionPointOperator& source)
{
    *this = source;
}

namespace
{
using PointOperatorAtomicKinds = KindList<
    Kind<WorldActionPointOperatorType::ChangeBuffFloatValue, ChangeBuffFloatValuePointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::CreateBuffAgent, CreateBuffAgentPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::CreateSkillshotProjectile, CreateSkillshotProjectilePointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::CreateUnits, CreateUnitsPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::CreateDelayedUnitInCreepCamp, CreateDelayedUnitInCreepCampPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::PlayPointEffect, PlayPointEffectPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::PlayProjectileEffectFromEntity,
         PlayProjectileEffectFromEntityPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::SendExplicitTriggerToSecondaryEntity,
         SendExplicitTriggerToSecondaryEntityPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::SendTriggerToSecondaryActionBuff,
         SendTriggerToSecondaryActionBuffPointOperatorAtomic>,
    Kind<WorldActionPointOperatorType::TeleportEntity, TeleportEntityPointOperatorAtomic>>;
// A kind listed twice would make the choice of class ambiguous, so the build fails instead.
static_assert(PointOperatorAtomicKinds::AreUnique(), "each kind has one class");
} // namespace

WorldActionPointOperator& WorldActionPointOperator::operator=(const WorldActionPointOperator& source)
{
    if (this == &source)
        return *this;
    // The kind must be copied before the atomic, because the lambda below reads it to create an
    // atomic of the right class.
    operatorType = source.operatorType;
    // The copy gets an atomic of its own; sharing is impossible, as each operator owns its atomic
    // through a unique pointer.
    atomic = KindedAtomicRecord::Copy(source.atomic, [this] { return CreateAtomic(operatorType); });
    return *this;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionPointOperator)

template <typename Io>
void WorldActionPointOperator::Visit(Io& io)
{
    // CreateAtomic is passed along so that the atomic can be made from its kind.
    KindedAtomicRecord::VisitKindAndAtomic(io, "operatorType", operatorType, atomic,
                                           &WorldActionPointOperator::CreateAtomic);
}

std::unique_ptr<WorldActionPointOperatorAtomic> WorldActionPointOperator::CreateAtomic(
    WorldActionPointOperatorType type)
{
    // Invalid means an empty operator, which is legitimate and so returns null without an assert.
    if (type == WorldActionPointOperatorType::Invalid)
        return nullptr;
    // A new kind needs an entry in the list above, or it asserts here and gets no atomic.
    std::unique_ptr<WorldActionPointOperatorAtomic> created =
        PointOperatorAtomicKinds::Create<WorldActionPointOperatorAtomic>(type);
    // Outside the enumeration, or a kind whose atomic is not in the program: treated alike.
    ASSERT_AS(created != nullptr, "false");
    return created;
}

size_t WorldActionPointOperator::AtomicSize(WorldActionPointOperatorType type)
{
    // Only a value outside the enumeration is reported here; a named kind goes on to the list for
    // its size.
    if (!ASSERT_AS(IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)), "false"))
        return 0;
    return PointOperatorAtomicKinds::SizeOf(type);
}

void WorldActionPointOperator::SetType(WorldActionPointOperatorType newType)
{
    // The old atomic is destroyed and its field values are lost, even when the new type equals the
    // old one.
    operatorType = newType;
    atomic = CreateAtomic(newType);
}

WorldActionResult WorldActionPointOperator::Apply(const WorldActionParams& params, const Vector3& point, Entity* entity,
                                                  float delayTime, float travelTime) const
{
    // An empty operator, or one whose kind has no class, does nothing and gives an empty result.
    if (atomic == nullptr)
        return WorldActionResult();
    return atomic->Apply(params, point, entity, delayTime, travelTime);
}

bool WorldActionPointOperator::operator==(const WorldActionPointOperator& rhs) const
{
    // The kinds are compared first, so atomics are compared only between operators of the same
    // kind.
    return operatorType == rhs.operatorType && KindedAtomicRecord::HaveSameAtomic(atomic, rhs.atomic);
}
