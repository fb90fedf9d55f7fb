/*
 * Sends one Twitter user name and books the answer, with two flags guarding the way:
 * isWaitingForResponse from a sent request to its answer, hasRegistered after an Ok. Goods in the
 * answer go to the shared QorAccount, whose level also decides whether registering is allowed.
 */
#include "Game/Qor/Resources/QorTwitterUserNameRegistrar.h"

#include "Core/String/StringLib.h"
#include "Core/Type/EnumNames.h"
#include "Core/Utility/Output.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameRequest.h"
#include "Game/Qor/Generated/RegisterTwitterUserNameResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Qor/Resources/QorAccount.h"

QorTwitterUserNameRegistrar::QorTwitterUserNameRegistrar(QorClient& owner, QorAccount& ownerAccount)
    : client(owner)
    , account(ownerAccount)
{
}

bool QorTwitterUserNameRegistrar::CanRegisterTwitterUserName(const char* userName) const
{
    // The null test stands before IsStringEmpty, so that it is not called with null.
    return client.Login().IsLoggedIn() && account.Level().level >= kMinAccountLevel && userName != nullptr &&
           !IsStringEmpty(userName) && !isWaitingForResponse && !hasRegistered;
}

void QorTwitterUserNameRegistrar::RegisterTwitterUserName(const char* userName)
{
    if (!ASSERT_AS(CanRegisterTwitterUserName(userName), "CanRegisterTwitterUserName(userName)"))
        return;
    Qor::RegisterTwitterUserNameRequest request;
    request.twitterUserName.Append(userName);
    // A refused request is never answered: only a sent one is waited for.
    isWaitingForResponse = client.SendRequest(request);
}

void QorTwitterUserNameRegistrar::OnRegisterTwitterUserNameResponse(
    const Qor::RegisterTwitterUserNameResponse& response)
{
    OUTPUT_PRINT("Qor => RegisterTwitterUserNameResponseMessage { statusCode:%s }", NameOrEmpty(response.statusCode));
    isWaitingForResponse = false;
    // Applied before the status is checked, so goods sent with a failure count as well.
    if (!response.goodChanges.IsEmpty())
        account.ApplyGoodChanges(response.goodChanges);
    if (response.statusCode != Qor::StatusCode::Ok)
    {
        QorSignal signal(QorSignalType::RegisterTwitterUserNameFailed);
        signal.statusCode = response.statusCode;
        QorClient::Raise(signal);
        return;
    }
    // Reached only with Ok; no signal is raised here for success.
    hasRegistered = true;
}

// Also forgets a success, so registering is open again after the next log-in.
void QorTwitterUserNameRegistrar::Reset()
{
    isWaitingForResponse = false;
    hasRegistered = false;
}
