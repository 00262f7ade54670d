#pragma once
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QString>

// Whether a label shows its whole text. A text line is usually taller than the
// ink of its letters, so comparing line heights with the box would call a
// title cut off that shows every letter; instead the label is drawn in its own
// box and again, alike, with room to spare (the text stays at the same whole-
// pixel offset, so its glyphs rasterize alike), and the ink of both is counted.
namespace text_fit {

inline int inkPixels(const QImage& image, QRgb background)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += (line[x] | 0xff000000u) != (background | 0xff000000u);
    }
    return ink;
}

inline QImage drawn(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when the label shows all of its text, else what is missing.
inline QString missingText(QLabel& label)
{
    const QRgb background = label.palette().color(label.backgroundRole()).rgb();
    QLabel roomy;
    roomy.setText(label.text());
    roomy.setFont(label.font());
    // Set each colour, so none falls back to a top-level window's default.
    QPalette colours = label.palette();
    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Text, QPalette::Base})
        colours.setColor(role, label.palette().color(role));
    roomy.setPalette(colours);
    roomy.setBackgroundRole(label.backgroundRole());
    roomy.setForegroundRole(label.foregroundRole());
    roomy.setAutoFillBackground(true);
    roomy.setAlignment(label.alignment());
    roomy.setWordWrap(label.wordWrap());
    roomy.setMargin(label.margin());
    roomy.setIndent(label.indent());
    // A wrapped label keeps its width, so it breaks its lines where it did.
    const int extraWidth = label.wordWrap() ? 0 : 400;
    roomy.resize(label.width() + extraWidth, label.height() + 400);
    const int shown = inkPixels(drawn(label), background);
    const int whole = inkPixels(drawn(roomy), background);
    if (shown == whole) {
        // A word longer than a wrapped label's width is clipped in both.
        if (label.wordWrap()) {
            const QFontMetrics metrics(label.font());
            for (const QString& word : label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > label.contentsRect().width())
                    return QStringLiteral("the word \"%1\" is wider than the label").arg(word);
        }
        return {};
    }
    return QStringLiteral("%1 of %2 ink pixels of \"%3\" show (%4 x %5 px, %6 px %7)")
        .arg(shown)
        .arg(whole)
        .arg(label.text())
        .arg(label.width())
        .arg(label.height())
        .arg(label.font().pixelSize())
        .arg(label.font().family());
}

} // namespace text_fit
