#include "Game/World/Action/SendTriggerToWorldScriptAtomic.h"

#include "Core/Math/Vector3.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

void SendTriggerToWorldScriptAtomic::Read(Archive& archive)
{
    archive.ReadString("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    ReadEnum(archive, "triggerValue", triggerValue);
}

void SendTriggerToWorldScriptAtomic::Write(Archive& archive)
{
    archive.WriteString("triggerLabel", triggerLabel.GetBuffer(), triggerLabel.Capacity());
    WriteEnum(archive, "triggerValue", triggerValue);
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
