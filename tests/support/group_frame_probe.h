#pragma once

#include <QGroupBox>
#include <QImage>
#include <QtTest>

namespace crumblet::test {

// How a group box draws itself, without its controls, at a device pixel ratio: the row of its
// frame's top line (found near the right end) and the rows of its title's ink (found across the
// title's width from the left), in the box's own pixels.
struct GroupFrameSeen {
    int lineY = -1;
    int titleTop = -1;
    int titleBottom = -1;

    GroupFrameSeen(QGroupBox& box, qreal ratio)
    {
        const QColor ground = box.palette().window().color();
        QImage image((QSizeF(box.size()) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(ground);
        box.render(&image, {}, {}, QWidget::RenderFlags()); // the box alone
        const auto ink = [&](int x, int y) { return image.pixelColor(x, y) != ground; };
        const int lineX = image.width() - static_cast<int>(10 * ratio);
        for (int y = 0; y < image.height() && lineY < 0; ++y)
            if (ink(lineX, y))
                lineY = static_cast<int>(y / ratio);
        const int titleWidth = box.fontMetrics().horizontalAdvance(box.title());
        for (int y = 0; y < image.height(); ++y)
            for (int x = static_cast<int>(10 * ratio); x < static_cast<int>((8 + titleWidth - 2) * ratio); ++x)
                if (ink(x, y)) {
                    if (titleTop < 0)
                        titleTop = static_cast<int>(y / ratio);
                    titleBottom = static_cast<int>(y / ratio);
                }
    }
};

// The rows of a test run at device pixel ratios 1 and 2, in its column "ratio".
inline void addPixelRatioRows()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

} // namespace crumblet::test
