#include "Core/Effect/EffectDef.h"

#include "Core/Data/DataSystem.h"
#include "Core/Effect/EffectDefSystem.h"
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

void EffectDef::Load()
{
    if (!address.IsValid() || !ASSERT(g_dataSystem != NULL))
        return;
    ReadFromStream(g_dataSystem->OpenStreamToReadInternal(address));
}

void EffectDef::LoadFromPath(const char* path)
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    ReadFromStream(g_dataSystem->OpenFileStreamToRead(path));
}

void EffectDef::ReadFromStream(Stream* stream)
{
    Archive* archive = stream != nullptr
                           ? g_dataSystem->OpenArchiveToRead(stream, false, EffectDefSystem::kVersionNumber, true)
                           : nullptr;
    if (!ASSERT(archive != NULL))
        return;
    Read(*archive);
    g_dataSystem->CloseArchive(archive);
}

void EffectDef::Setup()
{
    if (!ASSERT(effectType == EffectType::Particle))
        return;
    const bool isServed = address.provider == DataProvider::FileSystem || address.provider == DataProvider::Packages;
    particleEffectDef.Setup(isServed ? address.path.GetBuffer() : "???");
}

ParticleEffectDef& EffectDef::GetParticleEffectDef()
{
    ASSERT(effectType == EffectType::Particle);
    return particleEffectDef;
}

const ParticleEffectDef& EffectDef::GetParticleEffectDef() const
{
    ASSERT(effectType == EffectType::Particle);
    return particleEffectDef;
}
