// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/twips.h"

#include "shell/toolkit/form_window.h"

#include <QWidget>

namespace ui::twips {

// Each value is rounded on its own, so the pixel right edge can differ by one from the rounded
// twips right edge.
QRect toPx(const TwipsRect& r, int zoomPercent) {
    return QRect(toPx(r.left, zoomPercent), toPx(r.top, zoomPercent), toPx(r.width, zoomPercent),
                 toPx(r.height, zoomPercent));
}

int zoomPercentOf(const QWidget* w) {
    // The zoom comes from the top-level window. A null widget, or one whose window is not a
    // FormWindow, counts as 100.
    const auto* window = w ? qobject_cast<const FormWindow*>(w->window()) : nullptr;
    return window ? window->zoomPercent() : 100;
}

double zoomOf(const QWidget* w) {
    return zoomPercentOf(w) / 100.0;
}

// No rounding is done here; for example, 30 twips at 150 % give 30 × 1.5 / 15 = 3 pixels.
double toPxF(const QWidget* w, double t) {
    return t * zoomOf(w) / perPixel;
}

double fromPxF(const QWidget* w, double px) {
    return px * perPixel / zoomOf(w);
}

void place(QWidget* w, const TwipsRect& r) {
    w->setProperty("Left", r.left);
    w->setProperty("Top", r.top);
    w->setProperty("Width", r.width);
    w->setProperty("Height", r.height);
    // The pixels use the zoom of the window the widget stands in now, so a widget not yet inside a
    // FormWindow is placed at 100 %.
    w->setGeometry(toPx(r, zoomPercentOf(w)));
}

TwipsRect placeOf(const QWidget* w) {
    // For a widget never placed, each property is invalid, and toInt turns it into 0.
    return TwipsRect{w->property("Left").toInt(), w->property("Top").toInt(), w->property("Width").toInt(),
                     w->property("Height").toInt()};
}

bool isPlaced(const QWidget* w) {
    // Only Left is checked, because place always sets all four properties together.
    return w->property("Left").isValid();
}

} // namespace ui::twips
