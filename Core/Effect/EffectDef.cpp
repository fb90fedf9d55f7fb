#include "Core/Effect/EffectDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Data/DataSystem.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Utility/Output.h"

EffectDef::EffectDef(const char* _name, const DataAddress& _address)
    : name(_name)
    , address(_address)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(EffectDef)

template <typename Io>
void EffectDef::Visit(Io& io)
{
    io.Float("editorCameraZoomDistance", editorCameraZoomDistance);
    io.Enum("effectType", effectType);
    io.Bool("hasDynamicScale", hasDynamicScale);
    io.Bool("simulateIfNotVisible", simulateIfNotVisible);
    if (effectType != EffectType::Particle)
    {
        ASSERT(false);
        return;
    }
    io.Inline(particleEffectDef);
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
