#include "picture_view.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace crumblet {

void PictureView::setPicture(const QImage& picture)
{
    picture_ = QPixmap::fromImage(picture);
    picture_.setMask(QBitmap::fromImage(picture.createMaskFromColor(qRgb(0, 0, 0), Qt::MaskInColor)));
    update();
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

// A click is a press and a release of the primary button over the picture; a disabled widget never
// gets here.
void PictureView::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && onClick_)
        onClick_();
}

} // namespace crumblet
