// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/zoomed_metrics_style.h"

#include "shell/toolkit/twips.h"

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

} // namespace ui
