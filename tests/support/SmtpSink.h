#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

class QSslSocket;

// A test SMTP server on 127.0.0.1, answering from its own thread, that records what it accepts.
class SmtpSink : public QTcpServer {
    Q_OBJECT
public:
    struct Options {
        // STARTTLS with a self-signed certificate for localhost and 127.0.0.1.
        bool offerStartTls = true;
        // MAIL FROM is refused (530) until the client has logged in.
        bool requireAuth = true;
        QString user;
        QString password;
        // Offered after EHLO in this order; empty offers no AUTH at all.
        QList<QByteArray> authMechanisms = {"PLAIN", "LOGIN"};
        // Every login attempt fails (535), whatever the credentials.
        bool refuseAuth = false;
        // RCPT TO for these addresses gets 550; compared without regard to case.
        QStringList refusedRecipients;
        // Connections are accepted but never answered, not even with a greeting.
        bool silent = false;
    };

    struct Message {
        QString sender;
        QStringList recipients;
        QByteArray data; // after DATA, dot-unstuffed, up to the line with the single dot
        bool overTls = false;
        QString authenticatedUser; // empty when the client did not log in

        // The raw value of the first header of that name (compared without regard to case),
        // folded lines joined; empty when there is none.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
        // The same with RFC 2047 encoded words turned back into text.
        QString decodedHeader(const QByteArray &name) const;
        // Everything after the blank line that ends the headers.
        QByteArray body() const;
        // The body read as quoted-printable.
        QByteArray decodedBody() const;
    };

    SmtpSink();
    explicit SmtpSink(const Options &options);
    ~SmtpSink() override;

    // Creates the certificate, starts the server's thread and listens on a port the system
    // chooses. False when any of that failed. The server answers from that thread, so a client
    // that blocks the test thread can still talk to it; from then on the object lives there,
    // and the test uses only the members declared here (safe from any thread), not
    // QTcpServer's.
    bool start();
    quint16 port() const;
    // The server's certificate (PEM), to be trusted by the client; valid after start().
    QString certificatePath() const;

    Options options() const;
    // Applies to commands received from now on.
    void setOptions(const Options &options);

    QList<Message> messages() const;
    int connectionCount() const;
    void clearRecords();
    // Runs the calling thread's event loop until at least count messages are recorded or
    // timeoutMs has passed.
    bool waitForMessages(int count, int timeoutMs = 5000);
    bool waitForConnections(int count, int timeoutMs = 5000);

    static QByteArray decodeQuotedPrintable(const QByteArray &encoded);
    // Decodes "Q" and "B" words in iso-8859-9, utf-8, iso-8859-1 and us-ascii; other text
    // is taken as Latin-1.
    static QString decodeEncodedWords(const QByteArray &value);

signals:
    void messageReceived();
    void connectionAccepted();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    enum class AuthStep { None, PlainResponse, LoginUser, LoginPassword };

    // What one connection has said so far; only touched in the server's thread.
    struct Session {
        QByteArray buffer;
        bool silent = false;
        bool greeted = false;
        bool tls = false;
        bool inData = false;
        bool startTls = false;
        bool quit = false;
        AuthStep authStep = AuthStep::None;
        QString loginUser;
        QString authenticatedUser;
        bool hasSender = false;
        QString sender;
        QStringList recipients;
        QByteArray data;
    };

    bool createCertificate();
    void shutDown();
    void readFrom(QSslSocket *socket);
    void handleCommand(QSslSocket *socket, Session &session, const QByteArray &line);
    void handleDataLine(QSslSocket *socket, Session &session, const QByteArray &line);
    void handleAuthResponse(QSslSocket *socket, Session &session, const QByteArray &line);
    void startAuth(QSslSocket *socket, Session &session, const QByteArray &arguments);
    void finishLogin(QSslSocket *socket, Session &session, const QString &user,
                     const QString &password);
    static void reply(QSslSocket *socket, const QByteArray &text);
    static void resetTransaction(Session &session);
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    QThread m_thread;
    QTemporaryDir m_directory;
    QString m_certificatePath;
    QSslConfiguration m_tlsConfiguration;
    quint16 m_port = 0;
    QHash<QSslSocket *, Session> m_sessions;

    mutable QMutex m_mutex; // guards what follows
    Options m_options;
    QList<Message> m_messages;
    int m_connectionCount = 0;
};
