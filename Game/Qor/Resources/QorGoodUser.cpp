/*
 * Allows one use of a good at a time, guarded by a flag that is set when a request goes out and
 * cleared when its answer arrives. Real and simulated answers share OnUseGoodResponse, which
 * updates the account before it raises the signal, so listeners to an Ok answer find the goods
 * already changed.
 */
#include "Game/Qor/Resources/QorGoodUser.h"

#include "Core/Math/RandomStream.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/UseGoodRequest.h"
#include "Game/Qor/Generated/UseGoodResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/Resources/QorAccount.h"
#include "Game/World/WorldConst.h"

QorGoodUser::QorGoodUser(QorClient& owner, QorAccount& ownerAccount)
    : client(owner)
    , account(ownerAccount)
{
}

bool QorGoodUser::CanUseGood() const
{
    return client.Login().IsLoggedIn() && !_isWaitingForUseGoodResponse;
}

void QorGoodUser::UseGood(const char* goodName, Qor::UseGoodAction action, int64_t spawnerAccountId)
{
    if (!ASSERT(CanUseGood()))
        return;
    Qor::UseGoodRequest request;
    request.goodName.Append(goodName);
    request.action = action;
    request.spawnerAccountId = spawnerAccountId;
    // Waiting after a failed send would block every further use until Reset, since no answer would
    // come.
    if (client.SendRequest(request))
        _isWaitingForUseGoodResponse = true;
}

void QorGoodUser::OnUseGoodResponse(const Qor::UseGoodResponse& response)
{
    OUTPUT_PRINT("Qor => UseGoodResponse { GoodName:%s , Action:%s , StatusCode:%s }", response.goodName.GetBuffer(),
                 NameOrEmpty(response.action), NameOrEmpty(response.statusCode));
    if (!ASSERT(_isWaitingForUseGoodResponse))
        return;
    // Cleared before the signal is raised, so a listener may start the next use from its handler.
    _isWaitingForUseGoodResponse = false;
    if (response.statusCode == Qor::StatusCode::Ok)
        account.ApplyUseGoodResponse(response);
    QorSignal signal(QorSignalType::UseGoodResponded);
    signal.statusCode = response.statusCode;
    signal.useGoodResponse = &response;
    QorClient::Raise(signal);
}

void QorGoodUser::SimulateUseGood(const char* goodName, Qor::UseGoodAction action)
{
    // Set by hand because OnUseGoodResponse drops an answer that no use waits for; the log-in is
    // not checked here.
    _isWaitingForUseGoodResponse = true;
    Qor::UseGoodResponse response;
    response.goodName.Append(goodName);
    response.action = action;
    response.statusCode = Qor::StatusCode::Ok;
    DynamicVector<GoodBundleItem> granted;
    // Without the constants or the random stream nothing is granted, yet the Ok answer still goes
    // through and clears the flag.
    if (g_worldConst != nullptr && ASSERT(g_randomStream != nullptr))
        g_worldConst->goods.SimulateUseGood(goodName, action, *g_randomStream, granted);
    for (const GoodBundleItem& good : granted)
    {
        Qor::GoodChange& change = response.accountGoodChanges.PushBack();
        change.goodType = good.goodType;
        change.goodName.Clear();
        change.goodName.Append(good.goodName);
        change.spawnerAccountId = 0;
        // The sign carries over: 3 adds three of the good, -1 takes one away.
        change.quantityDelta = good.quantity;
    }
    OnUseGoodResponse(response);
}
