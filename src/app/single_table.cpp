#include "app/single_table.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

SingleTable::SingleTable(const std::filesystem::path& settingsFile, QObject* parent)
    : QObject(parent), m_settingsFile(settingsFile)
{
}

SingleTable::~SingleTable() = default;

QString SingleTable::socketName(const std::filesystem::path& settingsFile)
{
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::weakly_canonical(settingsFile, ec).parent_path();
    if (ec)
        folder = settingsFile.parent_path();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256).toHex();
    // The user id keeps players on one machine apart in the shared socket folder.
    return QStringLiteral("vantoro-poker-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
}

InstanceLock::State SingleTable::start()
{
    m_lock = std::make_unique<InstanceLock>(lockFileFor(m_settingsFile));
    switch (m_lock->state()) {
    case InstanceLock::State::Held: listen(); break;
    case InstanceLock::State::HeldElsewhere: askToComeForward(); break;
    case InstanceLock::State::Unavailable: break;
    }
    return m_lock->state();
}

const std::string& SingleTable::error() const
{
    static const std::string none;
    return m_lock ? m_lock->error() : none;
}

void SingleTable::listen()
{
    const QString name = socketName(m_settingsFile);
    // Holding the lock makes any socket of this name one a killed copy left.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return; // no coming forward then; the lock alone keeps the balance safe
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit comeForward();
        }
    });
}

void SingleTable::askToComeForward()
{
    // A connection is the whole request. Bounded waits: a first copy that
    // hangs must not hang this one too.
    QLocalSocket socket;
    socket.connectToServer(socketName(m_settingsFile));
    if (socket.waitForConnected(1000))
        socket.disconnectFromServer();
}
