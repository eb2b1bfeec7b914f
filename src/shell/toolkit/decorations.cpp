// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/decorations.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

// The host widget becomes the QObject parent, so the decoration is destroyed with it and
// paintDecorations finds it among the host's children. Its colour starts as the system window-text
// colour.
Decoration::Decoration(QWidget* host, const QString& name)
    : QObject(host)
    , m_color(colours::systemWindowText()) {
    setObjectName(name);
}

// A decoration has no surface of its own, so each setter asks the host to repaint. When the parent
// is not a widget, nothing happens.
void Decoration::changed() {
    if (auto* host = qobject_cast<QWidget*>(parent()))
        host->update();
}

double Decoration::zoom() const {
    return twips::zoomOf(qobject_cast<QWidget*>(parent()));
}

// Rounds the pen width times the zoom to the nearest whole pixel, never below 1. Example: width 2
// at zoom 1.25 gives 2.5, which std::lround makes 3; width 1 at zoom 0.4 gives 0, which is raised
// to 1.
int Decoration::zoomedPenWidth() const {
    return std::max(1, int(std::lround(m_penWidth * zoom())));
}

void Decoration::setVisible(bool v) {
    m_visible = v;
    changed();
}

void Decoration::setColor(const QColor& c) {
    m_color = c;
    changed();
}

// A width of 0 or less is stored as 1.
void Decoration::setPenWidth(int px) {
    m_penWidth = std::max(1, px);
    changed();
}

Line::Line(QWidget* host, const QString& name, int x1, int y1, int x2, int y2)
    : Decoration(host, name)
    , m_x1(x1)
    , m_y1(y1)
    , m_x2(x2)
    , m_y2(y2) {}

// Each single-end setter goes through setEnds, so the change and the repaint request happen in one
// place.
void Line::setX1(int v) {
    setEnds(v, m_y1, m_x2, m_y2);
}
void Line::setY1(int v) {
    setEnds(m_x1, v, m_x2, m_y2);
}
void Line::setX2(int v) {
    setEnds(m_x1, m_y1, v, m_y2);
}
void Line::setY2(int v) {
    setEnds(m_x1, m_y1, m_x2, v);
}

void Line::setEnds(int x1, int y1, int x2, int y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    changed();
}

void Line::paint(QPainter& p) const {
    const double z = zoom();
    p.setPen(QPen(color(), zoomedPenWidth(), Qt::SolidLine, Qt::FlatCap));
    // The twips are turned into layout pixels, then scaled by the zoom. The flat cap makes the
    // stroke stop exactly at both end points.
    p.drawLine(QPointF(twips::toPxF(m_x1) * z, twips::toPxF(m_y1) * z),
               QPointF(twips::toPxF(m_x2) * z, twips::toPxF(m_y2) * z));
}

Shape::Shape(QWidget* host, const QString& name, Kind kind, const TwipsRect& r)
    : Decoration(host, name)
    , m_kind(kind)
    , m_rect(r) {}

void Shape::setLeft(int v) {
    setRect({v, m_rect.top, m_rect.width, m_rect.height});
}
void Shape::setTop(int v) {
    setRect({m_rect.left, v, m_rect.width, m_rect.height});
}
void Shape::setWidth(int v) {
    setRect({m_rect.left, m_rect.top, v, m_rect.height});
}
void Shape::setHeight(int v) {
    setRect({m_rect.left, m_rect.top, m_rect.width, v});
}

void Shape::setRect(const TwipsRect& r) {
    m_rect = r;
    changed();
}

void Shape::setFillColor(const QColor& c) {
    m_fill = c;
    changed();
}

void Shape::paint(QPainter& p) const {
    // The outline lies inside the shape's box, as a frame drawn around a window must.
    const double z = zoom();
    const int pw = zoomedPenWidth();
    const double w = pw;
    QRectF box(twips::toPxF(m_rect.left) * z, twips::toPxF(m_rect.top) * z, twips::toPxF(m_rect.width) * z,
               twips::toPxF(m_rect.height) * z);
    // These kinds use the largest square centred in the box. Example: a 200×100 px box gives a
    // side of 100, shifted right by 50.
    if (m_kind == Kind::Square || m_kind == Kind::Circle || m_kind == Kind::RoundedSquare) {
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    if (m_kind == Kind::Rectangle || m_kind == Kind::Square) {
        // Whole pixels: the inside, then the outline as four strips of the pen's width.
        const QRect r = box.toRect();
        if (m_fill.isValid())
            p.fillRect(r, m_fill);
        // In a QRect, bottom() is top + height − 1, so bottom() − pw + 1 puts the strip's last row
        // on the box's last row. Example: top 10, height 50 gives bottom 59, and with pw 2 the
        // strip covers rows 58–59. The right strip is placed the same way.
        p.fillRect(QRect(r.left(), r.top(), r.width(), pw), color());
        p.fillRect(QRect(r.left(), r.bottom() - pw + 1, r.width(), pw), color());
        p.fillRect(QRect(r.left(), r.top(), pw, r.height()), color());
        p.fillRect(QRect(r.right() - pw + 1, r.top(), pw, r.height()), color());
        return;
    }
    // The stroke is centred on the path, so the box is inset by half the pen. Example: a 3 px pen
    // insets by 1.5 on each side, which keeps the whole outline inside the box.
    box.adjust(w / 2, w / 2, -w / 2, -w / 2);
    p.setPen(QPen(color(), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);
    if (m_kind == Kind::Oval || m_kind == Kind::Circle)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, 10 * z, 10 * z);
}

void paintDecorations(QWidget* host, QPainter& p) {
    // Antialiasing is off so whole-pixel outlines stay sharp. Children come in creation order, so
    // a later decoration is drawn over an earlier one, and hidden ones are skipped.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (QObject* child : host->children())
        if (auto* d = qobject_cast<Decoration*>(child); d && d->isVisible())
            d->paint(p);
}

} // namespace ui
