// Set-up and teardown of the TLS and HTTP transfer libraries for the whole process.
// OpenSSL 3 locks for itself, so no locking callbacks are installed; what remains is the
// one-time library initialisation, which must run before any thread that transfers starts,
// and the cleanup after the last of them has ended.
#pragma once

void SetupOpenSSL();
// Harmless without a preceding set-up.
void TeardownOpenSSL();
