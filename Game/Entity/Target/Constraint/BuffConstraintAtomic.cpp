/*
 * Tests whether a candidate carries a given buff, with one class serving both the requirement and
 * its opposite through requiresBuff. The buff is looked up by the proxy entity of its definition,
 * first among the active buffs and then, if asked, among the pending ones.
 */
#include "Game/Entity/Target/Constraint/BuffConstraintAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"

DEFINE_READ_WRITE_THROUGH_VISIT(BuffConstraintAtomic)

template <typename Io>
void BuffConstraintAtomic::Visit(Io& io)
{
    io.LabelledValue("buff", buff);
    io.Bool("includePendingBuffs", includePendingBuffs);
}

TargetConstraintResult BuffConstraintAtomic::IsSatisfied(const WorldActionParams&, Entity* primaryEntity, Entity*) const
{
    const InputFeedbackId feedback = requiresBuff ? InputFeedbackId::TargetConstraintFailedHasBuffs
                                                  : InputFeedbackId::TargetConstraintFailedDoesNotHaveBuffs;
    const IUnit* unit = TargetUnit(primaryEntity);
    // A candidate without a unit fails both kinds, even the one that asks for the buff to be
    // absent.
    if (unit == nullptr)
        return Answer(false, feedback);
    const Entity* proxy = buff.GetProxyEntity();
    // Without a proxy the buff counts as not carried, so HasBuff refuses and DoesNotHaveBuff
    // accepts.
    const bool hasBuff = proxy != nullptr && (unit->buffs.FindActiveBuff(proxy) != nullptr ||
                                              (includePendingBuffs && unit->buffs.HasPendingBuff(proxy)));
    // Comparing the two flags covers both kinds: a carried buff gives true == true for HasBuff and
    // true == false, a refusal, for DoesNotHaveBuff.
    TargetConstraintResult result = Answer(hasBuff == requiresBuff, feedback);
    const IBuffDef* buffDef = proxy != nullptr ? IBuffDef::FromDef(proxy->Def()) : nullptr;
    if (!result.isSatisfied && buffDef != nullptr)
        result.text = buffDef->ui.name.GetText();
    return result;
}

void BuffConstraintAtomic::Validate(const EntityDef& def) const
{
    buff.ResolveOrFailForDef(&def);
}
