// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/picture_box.h"

#include "shell/toolkit/controls.h"
#include "shell/toolkit/mouse_twips.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {
// A ring `w` pixels wide, `inset` pixels inside r, lit on the top and left sides.
void ring(QPainter& p, const QRectF& r, qreal inset, qreal w, const QColor& topLeft,
          const QColor& bottomRight) {
    const QRectF in = r.adjusted(inset, inset, -inset, -inset);
    p.fillRect(QRectF(in.left(), in.top(), in.width(), w), topLeft);
    p.fillRect(QRectF(in.left(), in.top(), w, in.height()), topLeft);
    p.fillRect(QRectF(in.left(), in.bottom() - w, in.width(), w), bottomRight);
    p.fillRect(QRectF(in.right() - w, in.top(), w, in.height()), bottomRight);
}
} // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name, const TwipsRect& r, const QString& resource)
    : m_renderer(resource)
    , m_mouse(new MouseTwips(this)) {
    setupControl(this, parent, name, r);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBorder(Border b) {
    m_border = b;
    update();
}

void PictureBox::setAutoSize(bool on) {
    m_autoSize = on;
    if (!on)
        return;
    TwipsRect r = twips::placeOf(this);
    r.width = twips::fromPx(pictureSize().width() + 2 * kBorder);
    r.height = twips::fromPx(pictureSize().height() + 2 * kBorder);
    twips::place(this, r);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colours::white);
    // Painted straight onto the window at its density and zoom: the vector picture is never
    // scaled as pixels.
    const double zoom = twips::zoomOf(this);
    m_renderer.render(&p, QRectF(QPointF(kBorder, kBorder) * zoom, QSizeF(pictureSize()) * zoom));
    // The frames' lines grow with the window in whole pixels, so they stay crisp, and never past
    // the blank margin of the picture.
    const int line = std::max(1, int(zoom));
    const QRectF all(rect());
    if (m_border == Border::Flat) {
        ring(p, all, 0, line, colours::black, colours::black);
    } else {
        // A golden face, lit from the top left, between an outer and an inner edge.
        ring(p, all, 0, line, colours::white, colours::brown);
        ring(p, all, line, line, colours::amber, colours::amber);
        ring(p, all, 2 * line, line, colours::amber, colours::amber);
        ring(p, all, 3 * line, line, colours::darkAmber, colours::paleAmber);
    }
}

} // namespace ui
