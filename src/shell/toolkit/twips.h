// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/rect.h"

#include <QRect>

class QWidget;

// Layouts are written in twips (1/1440 inch); at 96 dpi a logical pixel is 15 twips, and Qt
// scales logical pixels on high-density screens. A control's place is a TwipsRect, the
// rectangle of numbers/rect.h with the unit in its name.
//
// Each window is also shown at a zoom, in percent (100 to 300), that the pupil chooses: a twip is
// then zoom/100 times as many logical pixels. The twips stay the truth: what a window compares
// (places, the pointer's position) is in twips, whatever the zoom.
namespace ui {
using numbers::TwipsRect;
}

namespace ui::twips {

inline constexpr int perPixel = 15;

// Nearest logical pixel.
constexpr int toPx(int t) {
    return t >= 0 ? (t + perPixel / 2) / perPixel : -((-t + perPixel / 2) / perPixel);
}
constexpr double toPxF(double t) {
    return t / perPixel;
}
constexpr int fromPx(int px) {
    return px * perPixel;
}
// The same at a zoom in percent; at 100 the same pixels as above.
constexpr int toPx(int t, int zoomPercent) {
    const long long scaled = static_cast<long long>(t) * zoomPercent;
    const long long unit = perPixel * 100LL;
    return int(scaled >= 0 ? (scaled + unit / 2) / unit : -((-scaled + unit / 2) / unit));
}
QRect toPx(const TwipsRect& r, int zoomPercent = 100);

// The zoom of the window a widget stands in, in percent, and as a factor of the layout's pixels;
// 100 (1) for a widget outside the program's windows.
int zoomPercentOf(const QWidget* w);
double zoomOf(const QWidget* w);
// Logical pixels of a widget from twips, and back, at its window's zoom.
double toPxF(const QWidget* w, double t);
double fromPxF(const QWidget* w, double px);

// Moves and sizes a control; the twips values stay readable as the properties Left, Top, Width
// and Height, since the pixel geometry loses precision.
void place(QWidget* w, const TwipsRect& r);
TwipsRect placeOf(const QWidget* w);
// Whether a widget was placed in twips, and so is placed again when its window's zoom changes.
bool isPlaced(const QWidget* w);

} // namespace ui::twips
