// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/drawing_surface.h"

#include "shell/toolkit/controls.h"
#include "shell/toolkit/mouse_twips.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {
// The part of a dot's square inside the image, in its pixels; empty for a dot outside it (however
// far: the square is clipped before it is made of whole numbers).
QRect clippedTo(const QImage& image, const QRectF& square) {
    return square.intersected(QRectF(image.rect())).toRect();
}
} // namespace

DrawingSurface::DrawingSurface(QWidget* parent, const QString& name, const TwipsRect& r)
    : m_back(colours::systemWindow())
    , m_mouse(new MouseTwips(this)) {
    setupControl(this, parent, name, r);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    allocate();
}

double DrawingSurface::imageScale() const {
    return twips::zoomOf(this) * m_image.devicePixelRatio();
}

// The dots are drawn again at the new size, so that a window zoomed shows them as crisp as
// before; past the most dots kept, the picture is stretched instead.
void DrawingSurface::allocate() {
    const qreal dpr = devicePixelRatioF();
    QImage img(size() * dpr, QImage::Format_RGB32);
    img.setDevicePixelRatio(dpr);
    img.fill(m_back);
    const QImage old = std::exchange(m_image, img);
    if (m_tooManyDots && !old.isNull()) {
        QPainter p(&m_image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double stretch = old.width() > 0 ? double(m_image.width()) / old.width() : 1;
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(old.size()) * stretch / dpr), old);
        return;
    }
    for (const Dot& dot : m_dots)
        drawIntoImage(dot);
}

void DrawingSurface::resizeEvent(QResizeEvent*) {
    if (m_image.size() != size() * devicePixelRatioF())
        allocate();
}

void DrawingSurface::setBackColor(const QColor& c) {
    m_back = c;
    cls();
}

void DrawingSurface::setDrawWidth(int px) {
    m_drawWidth = std::max(1, px);
}

void DrawingSurface::cls() {
    m_image.fill(m_back);
    m_dots.clear();
    m_tooManyDots = false;
    update();
}

QRectF DrawingSurface::squareOf(const Dot& dot, double scale) {
    const double side = std::max(1.0, std::round(dot.width * scale));
    const double px = dot.x / twips::perPixel * scale;
    const double py = dot.y / twips::perPixel * scale;
    return QRectF(std::floor(px - (side - 1) / 2), std::floor(py - (side - 1) / 2), side, side);
}

void DrawingSurface::drawIntoImage(const Dot& dot) {
    const QRect clipped = clippedTo(m_image, squareOf(dot, imageScale()));
    for (int yy = clipped.top(); yy <= clipped.bottom(); ++yy) {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(yy));
        for (int xx = clipped.left(); xx <= clipped.right(); ++xx)
            line[xx] = dot.colour;
    }
}

void DrawingSurface::pset(double x, double y, const QColor& c) {
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const Dot dot{x, y, m_drawWidth, c.rgb()};
    const QRect clipped = clippedTo(m_image, squareOf(dot, imageScale()));
    if (clipped.isEmpty())
        return;
    if (!m_tooManyDots) {
        m_dots.push_back(dot);
        m_tooManyDots = m_dots.size() > kMostDots;
        if (m_tooManyDots)
            m_dots = {};
    }
    drawIntoImage(dot);
    const qreal dpr = m_image.devicePixelRatio();
    update(QRectF(clipped.x() / dpr, clipped.y() / dpr, clipped.width() / dpr, clipped.height() / dpr)
               .toAlignedRect());
}

QColor DrawingSurface::point(double x, double y) const {
    const double scale = imageScale();
    const QPoint p(int(std::floor(x / twips::perPixel * scale)),
                   int(std::floor(y / twips::perPixel * scale)));
    return m_image.rect().contains(p) ? QColor(m_image.pixel(p)) : QColor();
}

// The dots as filled squares, in the order they were set; a run of one colour is one path.
void DrawingSurface::paintDots(QPainter& painter) const {
    const QRectF inside(QPointF(0, 0), QSizeF(size()));
    painter.fillRect(inside, m_back);
    QPainterPath run;
    QRgb runColour = 0;
    const auto flush = [&] {
        if (!run.isEmpty())
            painter.fillPath(run, QColor(runColour));
        run = QPainterPath();
        // Overlapping squares stay filled.
        run.setFillRule(Qt::WindingFill);
    };
    flush();
    const double zoom = twips::zoomOf(this);
    for (const Dot& dot : m_dots) {
        const QRectF square = squareOf(dot, zoom).intersected(inside);
        if (square.isEmpty())
            continue;
        if (dot.colour != runColour)
            flush();
        runColour = dot.colour;
        run.addRect(square);
    }
    flush();
}

void DrawingSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Onto a picture being saved or printed, the drawing goes as shapes; the screen and the
    // images copied from it show the pixels kept.
    if (!m_tooManyDots && p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster) {
        paintDots(p);
        return;
    }
    p.drawImage(e->rect(), m_image,
                QRectF(e->rect().topLeft() * m_image.devicePixelRatio(),
                       e->rect().size() * m_image.devicePixelRatio()));
}

} // namespace ui
