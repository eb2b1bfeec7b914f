// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// A style whose scroll bars and check boxes grow with the zoom of the window they stand in, as
// its texts do: a list at 300 % keeps a bar a pupil can see and grab, a check box a square
// the size of its caption.
class ZoomedMetricsStyle : public QProxyStyle {
public:
    explicit ZoomedMetricsStyle(QStyle* base)
        : QProxyStyle(base) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace ui
