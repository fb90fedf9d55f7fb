#include "Game/World/Action/ChangeBuffFloatValueOfParentBuffAtomic.h"

#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"

void ChangeBuffFloatValueOfParentBuffAtomic::Read(Archive& archive)
{
    change.Read(archive);
}

void ChangeBuffFloatValueOfParentBuffAtomic::Write(Archive& archive)
{
    change.Write(archive);
}

WorldActionResult ChangeBuffFloatValueOfParentBuffAtomic::Execute(const WorldActionParams& params)
{
    if (params.buff != nullptr && params.buff->IBuff() != nullptr)
        change.Apply(params, params.buff->IBuff()->ParentBuff(), nullptr, nullptr);
    return WorldActionResult();
}
