// Uses one of the account's goods through the online service: activates a boost, opens a bundle,
// unlocks a chest, crafts a skin or gear from a recipe, or creates a lore book. One use at a
// time: the next waits for the answer, which updates the account when it is Ok and is handed on
// with UseGoodResponded whatever its status. Without the service, SimulateUseGood builds the
// answer from the good library and feeds it through the same handling. Main thread only.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

class QorAccount;
class QorClient;

namespace Qor
{
class UseGoodResponse;
} // namespace Qor

class QorGoodUser
{
public:
    QorGoodUser(QorClient& client, QorAccount& account);

    // Logged in, and no use waiting for its answer.
    bool CanUseGood() const;
    // Sends the use; refused with the assertion "CanUseGood()" when CanUseGood fails. Waits for
    // the answer only when the request was sent.
    void UseGood(const char* goodName, Qor::UseGoodAction action, int64_t spawnerAccountId);
    // The service's answer, or the simulation's: ignored with an assertion when no use waits;
    // applied to the account when Ok; UseGoodResponded for every status.
    void OnUseGoodResponse(const Qor::UseGoodResponse& response);
    // The answer the service would give to using the good, from the good library (a chest draws
    // from the program's random stream), handled as if it came from the service.
    void SimulateUseGood(const char* goodName, Qor::UseGoodAction action);
    // Every client reset.
    void Reset() { _isWaitingForUseGoodResponse = false; }

    bool IsWaitingForUseGoodResponse() const { return _isWaitingForUseGoodResponse; }

private:
    QorClient& client;
    QorAccount& account;
    bool _isWaitingForUseGoodResponse = false;
};
