// Whether a request to an address may carry a secret (an API key, a log-in ticket, a token): only
// over TLS, or in plain HTTP to this machine, where nothing on a network can read it. Addresses
// come from settings files a user may edit or be handed, so anything else is refused.
#pragma once

class SecretSafeAddress
{
public:
    // True for "https://..." and for "http://" to "localhost", an IPv4 loopback address
    // (127.0.0.0/8) or "[::1]", the scheme's and host's letter case aside; false for every other
    // address, one without a scheme or a host included. Plain HTTP through a proxy leaves the
    // machine all the same: with a proxy (empty or null for none, its scheme optional) it is true
    // only when the proxy is on this machine too. TLS passes through a proxy sealed.
    static bool CanCarrySecret(const char* url, const char* proxy = nullptr);
};
