#pragma once

#include <QString>

// Reachability checks for a server port or a web address, used before the program talks to a
// remote service. Both calls are synchronous but run a local event loop that always ends when
// the time-out has passed, so they can be called from the UI thread.
class NetworkProbe {
public:
    // True when a TCP connection to host:port can be established within timeoutMs; the
    // connection is closed again at once. Any error (unknown host, refusal, time-out, a port
    // outside 1..65535) gives false.
    static bool portCheck(const QString &host, int port, int timeoutMs = 3000);

    // True when a GET of the address answers with HTTP status 200 or 302 within timeoutMs.
    // An address without "http://" or "https://" anywhere in it is taken as plain http.
    // Redirects are not followed, so a 302 counts as an answer of its own.
    static bool urlCheck(const QString &address, int timeoutMs = 5000);
};
