// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers/rect.h"

#include <span>

// Where a window opens beside another one, in screen pixels.
namespace placement {

using numbers::PixelRect;

// The place of a window of the given size next to `anchor`, inside `screen`, `gap` pixels apart:
// to its right when there is room, else to its left, else against the screen edge on the roomier
// side, so that it covers as little of the anchor as the screen allows. Its top is level with the
// anchor's, moved up as far as needed to keep it on the screen.
PixelRect beside(const PixelRect& anchor, int width, int height, const PixelRect& screen, int gap);

// The same, with other windows already on the screen: of the places beside the anchor and beside
// each of them, the one that covers the least of the anchor, then the least of the others, then
// lies nearest to where beside() puts it. With no other window, or when they are out of the way,
// it is beside()'s place.
PixelRect besideAvoiding(const PixelRect& anchor, int width, int height, const PixelRect& screen, int gap,
                         std::span<const PixelRect> others);

// Two windows side by side: the anchor, moved aside when it had to be, and the window placed beside it.
struct SideBySide {
    PixelRect anchor;
    PixelRect window;
};

// The place of a window that must never cover its anchor: besideAvoiding()'s place when that is
// clear of the anchor, the anchor left where it is. Otherwise the anchor is moved aside, as little
// as it takes, so that both fit side by side (or one above the other) on the screen; on a screen
// too small for both, the two cover as little of each other as the screen allows, each with its
// top-left corner, where its title bar is, on the screen.
SideBySide besideMovingAnchor(const PixelRect& anchor, int width, int height, const PixelRect& screen,
                              int gap, std::span<const PixelRect> others);

// The window moved, as little as it can be, so that it lies on the screen; one larger than the
// screen keeps its top-left corner on it, where its title bar is.
PixelRect ontoScreen(const PixelRect& window, const PixelRect& screen);

} // namespace placement
