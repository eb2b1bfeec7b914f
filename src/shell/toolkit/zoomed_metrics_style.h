// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// A style whose scroll bars, check boxes and drop-down arrows grow with the zoom of the window
// they stand in, as its texts do: a list at 300 % keeps a bar a pupil can see and grab, a check
// box a square the size of its caption, a combo box an arrow that shows it opens.
class ZoomedMetricsStyle : public QProxyStyle {
public:
    explicit ZoomedMetricsStyle(QStyle* base)
        : QProxyStyle(base) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

} // namespace ui
