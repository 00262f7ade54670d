#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The folder the pictures go to (the game's data folder). Every save creates
// the sub-folders it needs and remembers the first failure; the generator
// reports all failures at the end and fails as a whole. Every file is
// readable by all (see file_mode.h).
class Output {
public:
    // `densities`: the pixel densities every picture is drawn at (1 first;
    // kPictureDensities of pixel_density.h unless told otherwise).
    explicit Output(QString root, std::vector<qreal> densities = {});

    void gif(const QString& relativePath, const QImage& image);
    void png(const QString& relativePath, const QImage& image);
    // A picture of `width` x `height` pixels at 1x, drawn by `draw` once per
    // density and written beside the 1x file under Qt's density suffix
    // ("5pay@2x.gif"). A drawing of the wrong size is a failure: the window
    // relies on densitySize() to place it.
    using Drawing = std::function<QImage(qreal ratio)>;
    void gifs(const QString& relativePath, int width, int height, const Drawing& draw);
    void pngs(const QString& relativePath, int width, int height, const Drawing& draw);

    const std::vector<qreal>& densities() const { return m_densities; }
    void text(const QString& relativePath, const QByteArray& content);

    int written() const { return m_written; }
    const QStringList& errors() const { return m_errors; }

private:
    QString prepare(const QString& relativePath);
    void eachDensity(const QString& relativePath, int width, int height, const Drawing& draw,
                     void (Output::*write)(const QString&, const QImage&));

    QString m_root;
    std::vector<qreal> m_densities;
    int m_written = 0;
    QStringList m_errors;
};
