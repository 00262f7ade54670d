#pragma once
#include <QImage>
#include <QString>

class Output;

constexpr int kBannerWidth = 332;
constexpr int kBannerHeight = 57;

// The large hand's result picture: the category in red serif lettering on a
// yellow plate inside a blue border.
QImage resultBanner(const QString& category, qreal ratio = 1);
// One banner per category text, "Cards/<category>.gif".
void generateBanners(Output& out);
