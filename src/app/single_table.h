#pragma once
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

#include "app/instance_lock.h"

class QLocalServer;

// One table per settings file. The copy that takes the lock (instance_lock.h)
// listens on a local socket named from the settings folder; a later copy on
// the same folder asks it, through that socket, to bring its window forward.
class SingleTable : public QObject {
    Q_OBJECT
public:
    explicit SingleTable(const std::filesystem::path& settingsFile, QObject* parent = nullptr);
    ~SingleTable() override;

    // Tries the lock. Held: this copy is the table, and listens for later
    // copies. HeldElsewhere: another copy runs; it has been asked to come
    // forward. Unavailable: no lock could be made (error()); the game runs
    // unguarded rather than not at all.
    InstanceLock::State start();
    const std::string& error() const;

    // The socket's name: the same for every copy of the same user on the
    // same settings folder, and different for another folder or user.
    static QString socketName(const std::filesystem::path& settingsFile);

signals:
    // A later copy wants this one's window in front.
    void comeForward();

private:
    void listen();
    void askToComeForward();

    std::filesystem::path m_settingsFile;
    std::unique_ptr<InstanceLock> m_lock;
    QLocalServer* m_server = nullptr;
};
