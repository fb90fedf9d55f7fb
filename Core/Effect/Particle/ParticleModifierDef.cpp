#include "Core/Effect/Particle/ParticleModifierDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"

namespace
{
// The kind's fields stand right after "type"; a type that names no kind has none, which reading
// reports.
template <typename Fields>
void VisitModifierDefFields(Fields fields, ParticleModifierDef& def, void (ParticleModifierImpl::*visitKind)(Archive&),
                            bool isReading)
{
    fields.Int("id", def.id);
    fields.String("name", def.name.GetBuffer(), def.name.Capacity());
    fields.Enum("activeModifyTime", def.activeModifyTime);
    fields.Enum("type", def.type);
    ParticleModifierImpl* kind = def.GetImpl();
    if (kind != nullptr)
        (kind->*visitKind)(fields.archive);
    else if (isReading)
        ASSERT(false);
    fields.Object("startDelay", def.startDelay);
    fields.Object("duration", def.duration);
    fields.Object("maxParticleCount", def.maxParticleCount);
    fields.Enum("modifyParticleTimeContext", def.modifyParticleTimeContext);
    fields.Enum("modifyParticleTimeAnchor", def.modifyParticleTimeAnchor);
    fields.Object("modifyParticleTime", def.modifyParticleTime);
    fields.Object("modifyParticleRepeatDelayTime", def.modifyParticleRepeatDelayTime);
}
}

void ParticleModifierDef::Read(Archive& archive)
{
    VisitModifierDefFields(FieldReader{archive}, *this, &ParticleModifierImpl::Read, true);
}

void ParticleModifierDef::Write(Archive& archive)
{
    VisitModifierDefFields(FieldWriter{archive}, *this, &ParticleModifierImpl::Write, false);
}

const ParticleModifierImpl* ParticleModifierDef::GetImpl() const
{
    switch (type)
    {
    case ParticleModifierType::Alpha:
        return &alpha;
    case ParticleModifierType::Color:
        return &color;
    case ParticleModifierType::Drag:
        return &drag;
    case ParticleModifierType::Push:
        return &push;
    case ParticleModifierType::Size:
        return &size;
    case ParticleModifierType::Rotate:
        return &rotate;
    case ParticleModifierType::Oscillate:
        return &oscillate;
    default:
        return nullptr;
    }
}

ParticleModifierImpl* ParticleModifierDef::GetImpl()
{
    return const_cast<ParticleModifierImpl*>(static_cast<const ParticleModifierDef*>(this)->GetImpl());
}

void ParticleModifierDef::AddValues(ReflectionValueList& list)
{
    constexpr const char* kGroup = "ParticleModifier";
    list.AddString("Name", kGroup, name.GetBuffer(), name.Capacity());
    list.AddEnum(&activeModifyTime);
    list.AddObject("Start Delay", kGroup, &startDelay);
    list.AddObject("Duration", kGroup, &duration);
    list.AddObject("Max Particles", kGroup, &maxParticleCount);
    list.AddEnum(&modifyParticleTimeContext);
    list.AddEnum(&modifyParticleTimeAnchor);
    list.AddObject("Time", kGroup, &modifyParticleTime);
    list.AddObject("Repeat Delay", kGroup, &modifyParticleRepeatDelayTime);
    if (ParticleModifierImpl* kind = GetImpl())
        kind->AddValues(list);
}

FixedString<ParticleModifierDef::kTextCapacity> ParticleModifierDef::ToString() const
{
    const char* typeName = IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)) ? ::ToString(type) : "";
    FixedString<kTextCapacity> text;
    text.Format("%s Modifier [%s]", typeName, name.GetBuffer());
    return text;
}

const char* ParticleModifierDef::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString().GetBuffer());
    return out;
}
