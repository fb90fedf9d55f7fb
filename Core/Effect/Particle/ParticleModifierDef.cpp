/*
 * Archives a modifier definition, publishes its fields to the editors and finds the record of its
 * kind. The type drives all of it: GetImpl maps it to one of the records held by value, and both
 * Visit and AddValues go through that record for the kind's own fields. A new kind therefore needs
 * a member and a case in GetImpl.
 */
#include "Core/Effect/Particle/ParticleModifierDef.h"

#include "Core/Archive/ArchiveFieldSteps.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/String/StringLib.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleModifierDef)

// The kind's fields stand right after "type".
template <typename Io>
void ParticleModifierDef::Visit(Io& io)
{
    io.Int("id", id);
    io.String("name", name.GetBuffer(), name.Capacity());
    io.Enum("activeModifyTime", activeModifyTime);
    io.Enum("type", type);
    // Must follow "type": when reading, GetImpl picks the record by the type just read, and an
    // earlier call would pick it by the previous one.
    VisitNamedKind(io, GetImpl());
    io.Object("startDelay", startDelay);
    io.Object("duration", duration);
    io.Object("maxParticleCount", maxParticleCount);
    io.Enum("modifyParticleTimeContext", modifyParticleTimeContext);
    io.Enum("modifyParticleTimeAnchor", modifyParticleTimeAnchor);
    io.Object("modifyParticleTime", modifyParticleTime);
    io.Object("modifyParticleRepeatDelayTime", modifyParticleRepeatDelayTime);
}

// The pointer leads into this object, so it lives no longer than the definition. A change of type
// selects another record and leaves the values in the old one as they were.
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
    // Reached by Invalid, the initial type, so callers have to check for null.
    default:
        return nullptr;
    }
}

ParticleModifierImpl* ParticleModifierDef::GetImpl()
{
    // Casting const away is allowed because this overload runs on a non-const object; the switch
    // then exists only once.
    return const_cast<ParticleModifierImpl*>(static_cast<const ParticleModifierDef*>(this)->GetImpl());
}

void ParticleModifierDef::AddValues(ReflectionValueList& list)
{
    constexpr const char* kGroup = "ParticleModifier";
    list.AddString("Name", kGroup, name.GetBuffer(), name.Capacity());
    // No label or group is passed here; they come from the enum's GetEnumReflectionEntry overload.
    list.AddEnum(&activeModifyTime);
    list.AddObject("Start Delay", kGroup, &startDelay);
    list.AddObject("Duration", kGroup, &duration);
    list.AddObject("Max Particles", kGroup, &maxParticleCount);
    list.AddEnum(&modifyParticleTimeContext);
    list.AddEnum(&modifyParticleTimeAnchor);
    list.AddObject("Time", kGroup, &modifyParticleTime);
    list.AddObject("Repeat Delay", kGroup, &modifyParticleRepeatDelayTime);
    // The list gets the fields of the kind selected now; after a change of type it has to be built
    // again to show the new kind's. The type itself is not listed.
    if (ParticleModifierImpl* kind = GetImpl())
        kind->AddValues(list);
}

FixedString<ParticleModifierDef::kTextCapacity> ParticleModifierDef::ToString() const
{
    // The name is looked up only for a value the enum names; otherwise an empty text goes to the
    // format, so an Invalid type with the name "a" gives " Modifier [a]".
    const char* typeName = IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)) ? ::ToString(type) : "";
    FixedString<kTextCapacity> text;
    text.Format("%s Modifier [%s]", typeName, name.GetBuffer());
    return text;
}

// The caller's buffer must hold kTextCapacity (256) characters, since that is the limit given to
// the copy.
const char* ParticleModifierDef::ToString(char* out)
{
    StringCopy(out, kTextCapacity, ToString().GetBuffer());
    return out;
}
