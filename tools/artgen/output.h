#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// The folder the pictures go to (the game's data folder). Every save creates
// the sub-folders it needs and remembers the first failure; the generator
// reports all failures at the end and fails as a whole. Every file is
// readable by all (see file_mode.h).
class Output {
public:
    explicit Output(QString root) : m_root(std::move(root)) {}

    void gif(const QString& relativePath, const QImage& image);
    void png(const QString& relativePath, const QImage& image);
    void text(const QString& relativePath, const QByteArray& content);

    int written() const { return m_written; }
    const QStringList& errors() const { return m_errors; }

private:
    QString prepare(const QString& relativePath);

    QString m_root;
    int m_written = 0;
    QStringList m_errors;
};
