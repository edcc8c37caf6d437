#pragma once

#include <QTcpServer>

// Ports on 127.0.0.1 for tests.
class TestPorts {
public:
    // A port that nothing listens on: the system hands one out and it is closed again.
    static quint16 refused() {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost, 0))
            return 0;
        const quint16 port = server.serverPort();
        server.close();
        return port;
    }
};
