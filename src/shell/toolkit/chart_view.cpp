// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/chart_view.h"

#include "shell/toolkit/controls.h"

#include <QAccessible>
#include <QPainter>
#include <QTimer>

namespace ui {

// paintOnto fills the whole view with white first, so Qt need not clear its background before
// painting.
ChartView::ChartView(QWidget* parent, const QString& name, const TwipsRect& r) {
    setupControl(this, parent, name, r);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartView::setPicture(const ChartPicture* picture) {
    m_picture = picture;
    refresh();
}

// Every refresh repaints, but the accessible description is recomputed once per event-loop turn
// however many refreshes come. Screen readers are told only when its text actually changes.
void ChartView::refresh() {
    update();
    if (m_describePending)
        return;
    m_describePending = true;
    // Bound to this view as context, so the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_describePending = false;
        const QString said = m_picture ? m_picture->description() : QString();
        if (said != accessibleDescription()) {
            setAccessibleDescription(said);
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    });
}

QImage ChartView::toImage(qreal scale) const {
    // The image is size times scale in pixels, with that device ratio, so painting in widget units
    // fills it. For example, 200×100 at scale 2 gives 400×200 pixels.
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    paintOnto(painter);
    return image;
}

void ChartView::paintOnto(QPainter& painter) const {
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), Qt::white);
    if (!m_picture)
        return;
    // The chart is drawn at the layout's size, its lines and texts grown with the window's zoom.
    const double zoom = twips::zoomOf(this);
    painter.save();
    painter.scale(zoom, zoom);
    // The picture sees the layout-sized area. For example, a 600×300 view at zoom 1.5 hands it
    // 400×200, which the scale then stretches back to fill the view.
    m_picture->paint(painter, QSizeF(size()) / zoom);
    painter.restore();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOnto(painter);
}

} // namespace ui
