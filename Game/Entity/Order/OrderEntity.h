// The entity of the order kind: it owns its IOrder part and answers the IOrder accessors. Its
// definition is the plain one: the single order definition carries no fields of its own.
#pragma once

#include "Core/Type/PrefetchLines.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Order/IOrder.h"

#include <cstddef>

class OrderEntity : public Entity
{
public:
    explicit OrderEntity(EntityDef* def);
    ~OrderEntity() override;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;
    // The checksum goes from the entity to its behaviour, which lies in the internal order pool: a
    // walk over the orders asks for the line of the part's pointer to the behaviour a few orders
    // ahead of the one it sums, and for the behaviour's lines once that line is in, nearer.
    [[gnu::always_inline]] void PrefetchChecksumReferenceLines() const
    {
        PrefetchLines(reinterpret_cast<const unsigned char*>(&order) + kOrderHeadBytes - sizeof(void*), sizeof(void*));
    }
    [[gnu::always_inline]] void PrefetchChecksumLines() const
    {
        if (const void* behaviour = order.Order(); behaviour != nullptr)
            PrefetchLines(behaviour, kBehaviourChecksumBytes);
    }
    // The behaviour goes with the entity.
    void OnReleased() override;
    const ::IOrder* IOrder() const override { return &order; }
    ::IOrder* IOrder() override { return &order; }

    // The part's bytes up to and with the pointer to its behaviour, after its two interfaces and
    // its entity.
    static constexpr std::size_t kOrderHeadBytes = 4 * sizeof(void*);
    // The bytes of the largest behaviour, an attack, whose checksum reads its base's parameters,
    // owner, flags and kept sum, then its own use of an ability after the base.
    static constexpr std::size_t kBehaviourChecksumBytes = 600;

private:
    ::IOrder order;

    template <typename Io>
    void Visit(Io& io);
};
