#include "Core/Effect/EffectDef.h"

#include "Core/Utility/Output.h"

EffectDef::EffectDef(const char* _name, const DataAddress& _address)
    : name(_name)
    , address(_address)
{
}

void EffectDef::Read(Archive& archive)
{
    archive.ReadFloat("editorCameraZoomDistance", editorCameraZoomDistance);
    ReadEnum(archive, "effectType", effectType);
    archive.ReadBool("hasDynamicScale", hasDynamicScale);
    archive.ReadBool("simulateIfNotVisible", simulateIfNotVisible);
    if (effectType != EffectType::Particle)
    {
        ASSERT(false);
        return;
    }
    particleEffectDef.Read(archive);
}

void EffectDef::Write(Archive& archive)
{
    archive.WriteFloat("editorCameraZoomDistance", editorCameraZoomDistance);
    WriteEnum(archive, "effectType", effectType);
    archive.WriteBool("hasDynamicScale", hasDynamicScale);
    archive.WriteBool("simulateIfNotVisible", simulateIfNotVisible);
    if (effectType != EffectType::Particle)
    {
        ASSERT(false);
        return;
    }
    particleEffectDef.Write(archive);
}
