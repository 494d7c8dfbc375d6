#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace crumblet {

// A picture control: shows a picture at its top-left corner with pure black transparent, clipped to
// the control. Disabled, it looks the same; it only ignores clicks.
class PictureView final : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace crumblet
