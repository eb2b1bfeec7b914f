// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/style.h"

#include <QApplication>
#include <QPalette>

namespace ui {

// An empty family falls back to Liberation Sans; the size is set as a fraction of a point, so the
// default 8.25 is kept as it is rather than rounded.
QFont FontSpec::toFont() const {
    QFont f(family.isEmpty() ? QStringLiteral("Liberation Sans") : family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    f.setItalic(italic);
    return f;
}

QFont zoomedFont(const QFont& font, int zoomPercent) {
    QFont f = font;
    const double factor = zoomPercent / 100.0;
    // A font sized in points is scaled in points, and one sized in pixels is rounded to whole
    // pixels; for example, 13 px at 150 % gives 19.5, which rounds to 20. A font with neither size
    // keeps its size.
    if (font.pointSizeF() > 0)
        f.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        f.setPixelSize(qRound(font.pixelSize() * factor));
    // Only absolute spacing is scaled, because spacing given as a percentage already follows the
    // font's size.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * factor);
    return f;
}

namespace colours {

// This reads the Base role, which fills text-entry boxes, not the Window role of window
// backgrounds.
QColor systemWindow() {
    return QApplication::palette().color(QPalette::Base);
}

QColor systemWindowText() {
    return QApplication::palette().color(QPalette::WindowText);
}

} // namespace colours

} // namespace ui
