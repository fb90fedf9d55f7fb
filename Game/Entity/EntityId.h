// The value through which archives and commands refer to an entity: its id, or -1 for none.
#pragma once

#include "Core/String/FixedString.h"

#include <cstdint>

class Entity;
class Archive;

// The id an entity takes when its world releases it.
constexpr int32_t kReleasedEntityId = -2;
// The id of no entity, and of a proxy entity, which is never in a world.
constexpr int32_t kNoEntityId = -1;

class EntityId
{
public:
    EntityId() = default;
    explicit EntityId(int32_t id)
        : id(id)
    {
    }
    // The entity's id, or -1 for none.
    explicit EntityId(const Entity* entity);

    int32_t GetId() const { return id; }
    bool operator==(const EntityId& rhs) const { return id == rhs.id; }

    // A plain integer under the label.
    void Read(const char* label, Archive& archive);
    void Write(const char* label, Archive& archive) const;

    // "(null)" for no entity, "*released*" for a released one, else the number.
    FixedString<32> ToString() const;

private:
    int32_t id = kNoEntityId;
};
