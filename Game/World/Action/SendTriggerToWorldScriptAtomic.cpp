/*
 * Works out triggerValue from the params and passes it with the label to the world's script. A
 * null entity and a zero vector go along, so the label and the value are all that tells one
 * trigger from another.
 */
#include "Game/World/Action/SendTriggerToWorldScriptAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(SendTriggerToWorldScriptAtomic)

template <typename Io>
void SendTriggerToWorldScriptAtomic::Visit(Io& io)
{
    // Works directly on the label's own buffer, with its capacity as the bound.
    io.String("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    io.Enum("triggerValue", triggerValue);
}

WorldActionResult SendTriggerToWorldScriptAtomic::Execute(const WorldActionParams& params)
{
    if (!ASSERT_AS(params.world != NULL, "params.world != NULL"))
        return WorldActionResult();
    const float value = params.GetValue(triggerValue, nullptr, nullptr);
    WorldScript* script = params.world->GetScript();
    if (script != nullptr)
        script->OnTrigger(triggerLabel, nullptr, Vector3(0.0f, 0.0f, 0.0f), value);
    return WorldActionResult();
}
