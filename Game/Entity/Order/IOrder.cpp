/*
 * Creates, restores and releases the behaviour object that an order entity delegates to. Setup
 * serves new orders and CreateReadBehaviour serves loaded ones; both take the object from the
 * global entity pool. The remaining queries forward to it or give a neutral answer when there is
 * none. OnReleased has to run before destruction, because the destructor asserts that nothing is
 * still held.
 */
#include "Game/Entity/Order/IOrder.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Order/Order.h"

namespace
{
constexpr int32_t kMaxOrderTypeValue = 6;
}

IOrder::IOrder(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

IOrder::~IOrder()
{
    ASSERT_AS(order == nullptr, "order == NULL");
}

bool IOrder::Setup(const OrderParams& params, Entity* owner)
{
    if (!ASSERT_AS(order == nullptr, "order == NULL") || !ASSERT(g_entityPool != NULL))
        return false;
    order = g_entityPool->CreateInternalOrder(params.orderType, thisEntity);
    if (order == nullptr)
    {
        isWithoutBehaviour = true;
        return false;
    }
    order->Init(owner, params);
    return true;
}

DEFINE_READ_WRITE_THROUGH_VISIT(IOrder)

template <typename Io>
void IOrder::Visit(Io& io)
{
    int32_t type = static_cast<int32_t>(io.IsReading() ? OrderType::Invalid : Type());
    io.Int("type", type, IntFormat::InRange(-1, kMaxOrderTypeValue));
    // The type decides which object the following keys belong to, so the behaviour is created
    // between reading the type and reading those keys.
    if (io.IsReading() && !CreateReadBehaviour(io.archive, type))
        return;
    if (order != nullptr)
        io.Inline(*order);
}

bool IOrder::CreateReadBehaviour(Archive& archive, int32_t type)
{
    if (!ASSERT_AS(order == nullptr, "order == NULL") || g_entityPool == nullptr)
        return false;
    // The type comes from data: only one with a behaviour may reach the pool, which asserts on any other.
    const bool hasBehaviour = type >= 0 && type <= kMaxOrderTypeValue;
    // Type 6 is passed to the pool, while 7 or -1 gives null without asking it.
    order = hasBehaviour ? g_entityPool->CreateInternalOrder(static_cast<OrderType>(type), thisEntity) : nullptr;
    if (order != nullptr)
        return true;
    archive.ReportErrorFormat("The order %s has a type without a behaviour: %d. Its unit drops it.",
                              thisEntity->ToString().GetBuffer(), type);
    isWithoutBehaviour = true;
    bool started = false;
    bool stopped = false;
    // The started and stopped flags are thrown away. The parameters and owner go into members
    // because entity references may be filled in after this call returns.
    Order::ReadBaseFields(archive, unreadParams, &unreadOwner, started, stopped);
    return false;
}

void IOrder::GetChecksum(int32_t& checksum) const
{
    // Written even without a behaviour, so the caller's old value never remains.
    checksum = 0;
    if (order != nullptr)
        order->GetChecksum(checksum);
}

void IOrder::OnReleased()
{
    ASSERT_AS(order != nullptr || isWithoutBehaviour, "order != NULL");
    // Target links are cleared while the behaviour is still held; after the release below it
    // belongs to the pool again.
    if (order != nullptr)
        order->ClearTargetLinks();
    if (order != nullptr && g_entityPool != nullptr)
        g_entityPool->ReleaseInternalOrder(order);
    order = nullptr;
    unreadOwner = nullptr;
    unreadParams = OrderParams();
}

OrderLocks IOrder::Locks() const
{
    return order != nullptr ? order->Locks() : OrderLocks();
}

OrderType IOrder::Type() const
{
    return order != nullptr ? order->OrderParams().orderType : OrderType::Invalid;
}

bool IOrder::IsStarted() const
{
    return order != nullptr && order->IsStarted();
}

bool IOrder::IsStopped() const
{
    return order != nullptr && order->IsStopped();
}
