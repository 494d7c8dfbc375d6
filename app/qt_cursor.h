#pragma once

#include "ports.h"

#include <QCursor>

namespace crumblet {

// The mouse cursor on the screen.
class QtCursor final : public CursorPort {
public:
    Point position() const override
    {
        const QPoint p = QCursor::pos();
        return {p.x(), p.y()};
    }
    void moveTo(Point p) override { QCursor::setPos(p.x, p.y); }
};

} // namespace crumblet
