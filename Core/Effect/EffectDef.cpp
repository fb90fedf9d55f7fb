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
    ReadFromStream(g_dataSystem->OpenStreamToReadInternal(address), address.GetPath());
}

void EffectDef::LoadFromPath(const char* path)
{
    if (!ASSERT(g_dataSystem != NULL))
        return;
    ReadFromStream(g_dataSystem->OpenFileStreamToRead(path), path);
}

void EffectDef::ReadFromStream(Stream* stream, const char* path)
{
    Archive* archive = stream != nullptr
                           ? g_dataSystem->OpenArchiveToRead(stream, false, EffectDefSystem::kVersionNumber, true)
                           : nullptr;
    // What a damaged file held is not shown in part: the definition keeps no emitters, so its
    // effects show nothing, and the file is named once.
    if (archive == nullptr)
    {
        ForgetContents();
        REPORT_ERROR("Effect file does not open as an effect; its effects show nothing: %s", path);
        return;
    }
    // A version that did not read was said already: nothing after it is read.
    if (!archive->HasRefusedData())
        Read(*archive);
    const bool isRefused = archive->HasRefusedData();
    // Reports what the read left unread: a tail the definition does not hold is said, not refused.
    g_dataSystem->CloseArchive(archive);
    // The archive said what it refused, at its place in the file.
    if (isRefused)
        ForgetContents();
}

void EffectDef::ForgetContents()
{
    ParticleEffectDef& particles = particleEffectDef;
    particles.nodes.Clear();
    particles.emitters.Clear();
    particles.modifiers.Clear();
    particles.emitterNodeAttachments.Clear();
    particles.modifierEmitterAttachments.Clear();
    particles.hasDefaultEffectState = false;
    particles.defaultEffectState.hasData = false;
    particles.defaultEffectState.particleEmitterStates.Clear();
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
