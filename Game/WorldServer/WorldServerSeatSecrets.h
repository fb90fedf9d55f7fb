// The secrets the host gave the accounts of its seats, one each at the account's first accepted
// join. A seat that has a secret goes to a later join of its account only when the request
// presents it: whoever merely names the account does not take the player's seat and the world's
// state. The secrets come from the operating system's random source, never from the world's
// stream (which every client knows), and never reach a log.
#pragma once

#include <cstdint>
#include <map>

class WorldServerSeatSecrets
{
public:
    // The account's secret, drawn now when it has none; 0 when the system's source failed, which
    // is reported.
    int64_t Issue(int64_t accountId);
    // The account's secret; 0 when none was issued.
    int64_t Find(int64_t accountId) const;
    void Clear() { secrets.clear(); }

    // Eight bytes of the operating system's random source, never 0; 0 after a report when the
    // source gave none.
    static int64_t Draw();

private:
    std::map<int64_t, int64_t> secrets;
};
