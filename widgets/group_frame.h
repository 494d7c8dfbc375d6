#pragma once

#include <QGroupBox>

namespace crumblet {

// A group box that reads as one framed box at the places its controls were laid out for: the frame's
// top line runs through the middle of the title, which interrupts it near the left, so that controls
// placed just below the title stand inside the frame. (The toolkit's styles put the title above the
// frame and the line lower, through the first row of such controls.)
class GroupFrame final : public QGroupBox {
public:
    explicit GroupFrame(QWidget* parent = nullptr) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace crumblet
