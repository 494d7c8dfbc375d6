#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace crumblet {

// A picture control: shows a picture at its top-left corner with pure black transparent, clipped to
// the control, and reports a click. Disabled, it looks the same; it only ignores clicks.
class PictureView final : public QWidget {
public:
    explicit PictureView(QWidget* parent = nullptr) : QWidget(parent) {}
    void setPicture(const QImage& picture);
    void setOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    std::function<void()> onClick_;
    bool pressed_ = false;
};

} // namespace crumblet
