// The table at 1x and zoom 100 looks exactly as it always has: a grab of the
// whole window against a picture taken before the table learnt densities and
// zoom. The one deliberate change since then is the dark outline under the
// small hands' captions, so the captions' lines are left out of the second
// comparison (the caption test looks at them).
//
// To take the pictures again after a deliberate change of the table's look:
// VANTORO_WRITE_GOLDEN=1 ./ui_scale_test --gtest_filter='LookAt1x*'
#include <QDir>
#include <QImage>
#include <QPainter>

#include "support/table_fixture.h"
#include "ui/picture_box.h"
#include "ui/small_hand_frame.h"

namespace {

class LookAt1xTest : public TableTest {
protected:
    QImage shot() { return window().grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Compares with the golden picture, or writes it when asked to.
    void expectGolden(const QImage& image, const char* name)
    {
        const QString path = QDir(QStringLiteral(VANTORO_GOLDEN_DIR)).filePath(QLatin1String(name));
        if (qEnvironmentVariableIsSet("VANTORO_WRITE_GOLDEN")) {
            ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
            return;
        }
        const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(golden.isNull()) << path.toStdString();
        ASSERT_EQ(image.size(), golden.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != golden.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << name << ": first at " << first.x() << "," << first.y();
    }

    // The caption line of every small hand painted over in one colour.
    QImage withoutCaptions(QImage image)
    {
        QPainter painter(&image);
        for (int k = 0; k < kSmallHands; ++k) {
            SmallHandFrame* f = frame(k);
            const QRect space(f->pos() + QPoint(0, 0), QSize(f->width(), f->captionSpace().height()));
            painter.fillRect(space, Qt::magenta);
        }
        return image;
    }
};

TEST_F(LookAt1xTest, WaitingForTheFirstBet)
{
    ASSERT_TRUE(open(7));
    expectGolden(shot(), "table-start.png");
}

TEST_F(LookAt1xTest, AfterADrawApartFromTheCaptions)
{
    ASSERT_TRUE(open(7));
    fastest();
    clickButton("cmdMaxBet");
    ASSERT_TRUE(waitUntil([this] { return model().play().dealt(); }));
    click(picture("hand1_0"));
    click(picture("hand1_3"));
    drawAndWait();
    expectGolden(withoutCaptions(shot()), "table-after-draw.png");
}

} // namespace
