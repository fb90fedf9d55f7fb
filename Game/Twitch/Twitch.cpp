/*
 * Drives the log-in as a chain of states: RequestAuthToken leaves Invalid, OnAuthTokenDone records
 * the token's arrival, the next step in Update starts the login, and OnLoginDone starts the chat
 * and announces the change. Every failure on the way goes through Logout, which returns to
 * Invalid. Setup must succeed before a log-in can start, and Shutdown must run before destruction.
 * Update also runs the chat and opens a remembered channel page.
 */
#include "Game/Twitch/Twitch.h"

#include "Core/String/StringLib.h"
#include "Core/Utility/CoreApp.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Qor/Generated/RegisterTwitchUserNameRequest.h"
#include "Game/Qor/QorClient.h"

#include <cstring>

Twitch* g_twitch = nullptr;

namespace
{
bool StartsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}
}

Twitch::Twitch(std::unique_ptr<StreamingService> streamingService)
    : service(std::move(streamingService))
{
    // A borrowed pointer: the service is declared before the chat and the stream list, so it is
    // destroyed after both.
    _liveGameStreams.SetService(service.get());
}

Twitch::~Twitch()
{
    ASSERT(!_isSetup);
    ASSERT(_state == TwitchState::Invalid);
}

const char* Twitch::ErrorText(int32_t error) const
{
    return service != nullptr ? service->ErrorText(error) : "";
}

void Twitch::Setup(const char* serviceUrl, const char* clientId, const char* secret)
{
    ASSERT(!_isSetup);
    ASSERT(_state == TwitchState::Invalid);
    // Connected before the service is tried, so the slot is in use even when Setup returns early;
    // Shutdown therefore disconnects it outside its _isSetup block.
    chat.ConnectSlot();
    const int32_t error = service != nullptr ? service->Init(serviceUrl, clientId) : StreamingService::kNotConfigured;
    if (error == StreamingService::kNotConfigured)
    {
        OUTPUT_PRINT("Twitch: the streaming service is not configured (StreamingService.ServiceUrl, "
                     "StreamingService.ClientId): not used");
        return;
    }
    if (error > StreamingService::kOk)
    {
        REPORT_ERROR("TTV_Init Failed: %s", ErrorText(error));
        return;
    }
    clientSecret = secret != nullptr ? secret : "";
    _isSetup = true;
    _liveGameStreams.SetEnabled(true);
    // The rewarder gets the address of the chat's own list, so Shutdown has to take it back before
    // this object goes.
    if (g_qorClient != nullptr)
        g_qorClient->TwitchStreamRewarder().SetChatMembers(&chat.Members());
}

void Twitch::RequestAuthToken(const char* name, const char* password)
{
    if (!_isSetup || _state != TwitchState::Invalid)
        return;
    // Leaving Invalid blocks a second request while this one runs; on failure Logout restores
    // Invalid and, as nobody was logged in, sends no signal.
    _state = TwitchState::RequestingAuthToken;
    const int32_t error = service->RequestAuthToken(name, password, clientSecret, authToken, *this);
    if (error > StreamingService::kOk)
    {
        REPORT_ERROR("TTV_RequestAuthToken Failed: %s", ErrorText(error));
        Logout();
        return;
    }
    userName = name != nullptr ? name : "";
}

void Twitch::OnAuthTokenDone(int32_t error)
{
    OUTPUT_PRINT("Twitch::OnAuthDone : %s", ErrorText(error));
    if (error > StreamingService::kOk)
    {
        Logout();
        return;
    }
    _state = TwitchState::AuthTokenReceived;
}

void Twitch::Update()
{
    if (_isSetup)
    {
        service->RunTasks();
        if (_state == TwitchState::AuthTokenReceived)
        {
            // Changed before the call so that later frames do not log in again. A token that
            // arrives in RunTasks above is used in this same update.
            _state = TwitchState::LoggingIn;
            const int32_t error = service->Login(authToken, *this);
            if (error > StreamingService::kOk)
            {
                REPORT_ERROR("TTV_Login Failed: %s", ErrorText(error));
                Logout();
            }
        }
    }
    chat.Update();
    if (!pendingChannelUrl.IsEmpty())
    {
        if (g_coreApp != nullptr)
            g_coreApp->OpenInShell(pendingChannelUrl);
        pendingChannelUrl.Clear();
    }
}

void Twitch::OnLoginDone(int32_t error)
{
    OUTPUT_PRINT("Twitch::OnLoginCompleted : %s", ErrorText(error));
    if (error > StreamingService::kOk)
    {
        Logout();
        return;
    }
    // Set before the signal goes out, so that a receiver asking IsLoggedIn already gets true.
    _state = TwitchState::LoggedIn;
    chat.Init();
    SendGameSignal(GameSignal(GameSignalType::TwitchLoginChanged));
    // The online service links the streaming account to the player.
    if (g_qorClient != nullptr)
    {
        Qor::RegisterTwitchUserNameRequest request;
        request.twitchUserName.Append(userName);
        g_qorClient->SendRequest(request);
    }
}

void Twitch::Logout()
{
    // The chat stops while the user name is still set, because the waiting shutdown runs the
    // chat's update, which may ask for the chatters by that name.
    chat.Shutdown(true);
    const bool wasLoggedIn = _state == TwitchState::LoggedIn;
    _state = TwitchState::Invalid;
    userName.Clear();
    authToken.text.Clear();
    if (wasLoggedIn)
        SendGameSignal(GameSignal(GameSignalType::TwitchLoginChanged));
}

void Twitch::OpenChannelUrl(const char* url)
{
    const char* address = url != nullptr ? url : "";
    if (!StartsWith(address, "http://") && !StartsWith(address, "https://"))
    {
        REPORT_ERROR("Twitch Channel Url is not well formed : %s", address);
        return;
    }
    // A length equal to the capacity is refused too, which leaves room for the terminator; an
    // address is never opened cut short.
    if (GetStringLength(address) >= pendingChannelUrl.Capacity())
    {
        REPORT_ERROR("Twitch Channel Url is not well formed : %s", address);
        return;
    }
    // One address is kept: a second call before the next update replaces the first.
    pendingChannelUrl = address;
}

QorTwitchStreamCanGiveRewardResult Twitch::GetCanGiveReward() const
{
    if (!IsLoggedIn() || g_qorClient == nullptr)
        return QorTwitchStreamCanGiveRewardResult::NotLoggedIn;
    return g_qorClient->TwitchStreamRewarder().GetCanGiveReward();
}

void Twitch::GiveReward()
{
    // The rewarder refuses, with its assertion, a reward it cannot give.
    if (ASSERT(IsLoggedIn() && g_qorClient != nullptr))
        g_qorClient->TwitchStreamRewarder().GiveReward();
}

void Twitch::Shutdown()
{
    _liveGameStreams.ReleaseList();
    _liveGameStreams.SetEnabled(false);
    if (g_qorClient != nullptr)
        g_qorClient->TwitchStreamRewarder().SetChatMembers(nullptr);
    if (_isSetup)
    {
        Logout();
        const int32_t error = service->Shutdown();
        if (error > StreamingService::kOk)
            REPORT_ERROR("TTV_Shutdown Failed: %s", ErrorText(error));
        // Cleared even when the service reports an error, since the destructor asserts on it.
        _isSetup = false;
    }
    clientSecret.Clear();
    chat.DisconnectSlot();
}
