// The name through which definitions, windows and game code refer to a sound.
// The definition it names is looked up on first use and cached until the
// sound system's definitions change (its generation moves on).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Reflect/ReflectionAdaptor.h"
#include "Core/String/DynamicString.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class SoundDef;
class SoundInstance;

class SoundId : public ArchivableField, public Checksummable, public ReflectionAdaptor
{
public:
    static constexpr uint32_t kNoGeneration = 0xFFFFFFFFu;

    // Provided here, not defaulted in the class, so that a value-initialised id (one of a fixed
    // array's elements) is constructed without first zeroing all its bytes: the footstep tables of a
    // skin definition hold over a thousand ids, and the zeroing was most of what making one cost.
    SoundId();
    explicit SoundId(const char* name);

    // The name as a text field under the label; reading drops the cached definition.
    void Read(const char* label, Archive& archive) override;
    void Write(const char* label, Archive& archive) override;
    // The string hash of the name; overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // Sets the name and drops the cached definition.
    void SetName(const char* newName);
    const char* GetName() const { return name; }

    // The editors' text form is the name: ToString gives it (cut to
    // ReflectionAdaptor::kTextCapacity characters), FromString sets it as SetName does.
    const char* ToString(char* out) override;
    void FromString(const char* text) override;

    // The definition named, looked up again whenever the sound system's definitions
    // changed; null for an empty or unknown name. Without a sound system the cache
    // is answered as it stands.
    SoundDef* GetSoundDef() const;
    bool IsValid() const { return GetSoundDef() != nullptr; }
    // Plays the definition in 2D with default parameters; null when refused.
    SoundInstance* PlaySound2d();

private:
    DynamicString name;
    // A cache only: a lookup leaves the name, and so the id's value, as it was.
    mutable uint32_t cachedGeneration = kNoGeneration;
    mutable SoundDef* cachedSoundDef = nullptr;
};

inline SoundId::SoundId() = default;
