#include "picture_view.h"

#include <QBitmap>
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

} // namespace crumblet
