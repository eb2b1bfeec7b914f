// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/zoomed_metrics_style.h"

#include "shell/toolkit/twips.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace ui {

int ZoomedMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    // A check box's square and the space before its caption grow with its text.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
        return twips::toPx(base * twips::perPixel, twips::zoomPercentOf(widget));
    default:
        return base;
    }
}

// The drop-down part of a combo box, as wide as the zoom makes it.
QRect ZoomedMetricsStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl sub, const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, sub, widget);
    const int zoom = twips::zoomPercentOf(widget);
    if (control != CC_ComboBox || zoom == 100 || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField))
        return base;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int grown = arrow.width() * zoom / 100 - arrow.width();
    if (sub == SC_ComboBoxArrow)
        return base.adjusted(-grown, 0, 0, 0);
    return base.adjusted(0, 0, -grown, 0);
}

// The base style draws its arrow at one size whatever the zoom: zoomed, the box is drawn without
// it and the arrow drawn here, a triangle as wide as the text is tall.
void ZoomedMetricsStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    const int zoom = twips::zoomPercentOf(widget);
    if (control != CC_ComboBox || !combo || zoom == 100 || !(combo->subControls & SC_ComboBoxArrow)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionComboBox withoutArrow = *combo;
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    const QRectF place = subControlRect(control, option, SC_ComboBoxArrow, widget);
    const double width = 7.0 * zoom / 100, height = width / 2;
    const QPointF centre = place.center();
    const QPolygonF triangle{{centre.x() - width / 2, centre.y() - height / 2},
                             {centre.x() + width / 2, centre.y() - height / 2},
                             {centre.x(), centre.y() + height / 2}};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.color(
        option->state & State_Enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter->drawPolygon(triangle);
    painter->restore();
}

} // namespace ui
