// The definition of one visual effect, loaded from its ".effect" file: its
// type (only particle effects exist), how it is shown, and its particle part,
// which it owns.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Data/DataAddress.h"
#include "Core/Effect/EffectType.h"
#include "Core/Effect/Particle/ParticleEffectDef.h"
#include "Core/String/FixedString.h"

class Stream;

class EffectDef : public Archivable
{
public:
    // A particle effect named name, from the file at address, with empty lists. A name of 256
    // characters or more is cut to 255 and reported.
    EffectDef(const char* name, const DataAddress& address);
    virtual ~EffectDef() = default;
    EffectDef(const EffectDef&) = delete;
    EffectDef& operator=(const EffectDef&) = delete;

    // "editorCameraZoomDistance", "effectType" by name, "hasDynamicScale",
    // "simulateIfNotVisible", then the particle part's fields at the same level. Another type
    // than Particle is reported ("false") and nothing more is read or written.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // Reads the definition from its address; nothing for an invalid address (the data system
    // reported the missing file). A file that does not open as an effect archive, or whose read
    // was refused, is reported once naming it and leaves the particle lists empty.
    void Load();
    // The same from a file path of the caller's (a reload).
    void LoadFromPath(const char* path);
    // Builds the particle part's render resources and records, the file path (or "???") naming
    // the definition in reports.
    void Setup();
    // The particle part; reported when the definition is of another type.
    ParticleEffectDef& GetParticleEffectDef();
    const ParticleEffectDef& GetParticleEffectDef() const;

private:
    // path names the file in the one report of a file that does not read whole.
    void ReadFromStream(Stream* stream, const char* path);
    // Empties the particle part's lists: a refused file shows nothing.
    void ForgetContents();

public:
    EffectType effectType = EffectType::Particle;
    bool hasDynamicScale = false;
    bool simulateIfNotVisible = false;
    float editorCameraZoomDistance = 0.0f;
    FixedString<256> name;
    DataAddress address;
    ParticleEffectDef particleEffectDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
