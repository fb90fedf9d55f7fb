// The factory of one command kind. Every kind's commands live in the one pool of the
// CommandDefSystem, whose slots are as large as the largest kind, so that a freed slot serves
// the next command of any kind.
#pragma once

#include "Core/Type/Pool.h"
#include "Core/Utility/Output.h"
#include "Game/Command/Command.h"

#include <cstdint>
#include <new>

class CommandDef
{
public:
    explicit CommandDef(Pool& pool)
        : pool(pool)
    {
    }
    CommandDef(const CommandDef&) = delete;
    CommandDef& operator=(const CommandDef&) = delete;

    // The byte size of the kind's object.
    virtual uint32_t GetCommandSize() const = 0;
    // A command of the kind with every field at its default; null when the pool gave no memory.
    virtual Command* CreateCommand() = 0;
    // A member-wise copy of source, which must be of the kind (else reported, and null).
    virtual Command* CloneCommand(const Command& source) = 0;
    // Destroys a command of any kind and gives its memory back: to the pool's free list when it
    // lies in the pool's block, else to the heap.
    virtual void DestroyCommand(Command* command);
    virtual ~CommandDef() = default;

protected:
    Pool& pool;
};

// The factory of the command class T.
template <typename T>
class CommandDefOf final : public CommandDef
{
public:
    using CommandDef::CommandDef;

    uint32_t GetCommandSize() const override { return sizeof(T); }

    Command* CreateCommand() override
    {
        void* memory = pool.Allocate(sizeof(T));
        if (memory == nullptr)
            return nullptr;
        return new (memory) T();
    }

    Command* CloneCommand(const Command& source) override
    {
        if (!ASSERT(source.GetCommandId() == T::kCommandId))
            return nullptr;
        void* memory = pool.Allocate(sizeof(T));
        if (memory == nullptr)
            return nullptr;
        return new (memory) T(static_cast<const T&>(source));
    }
};
