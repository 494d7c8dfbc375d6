#include "group_frame.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace crumblet {

namespace {

constexpr int kTitleLeft = 6; // where the gap in the top line begins
constexpr int kTitlePadding = 2; // line-free room on each side of the title

} // namespace

void GroupFrame::paintEvent(QPaintEvent*)
{
    // Drawn here rather than by the style, which would move the line down below the title again.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0); // an etched line

    if (title().isEmpty())
        return;
    const QRect titleRect(kTitleLeft, 0, metrics.horizontalAdvance(title()) + 2 * kTitlePadding, metrics.height());
    painter.fillRect(titleRect, palette().brush(backgroundRole()));
    style()->drawItemText(&painter, titleRect, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace crumblet
