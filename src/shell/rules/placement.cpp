// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/rules/placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace placement {

PixelRect beside(const PixelRect& anchor, int width, int height, const PixelRect& screen, int gap) {
    const int roomRight = screen.right() - anchor.right() - gap;
    const int roomLeft = anchor.left - screen.left - gap;
    int left = 0;
    if (width <= roomRight)
        left = anchor.right() + gap;
    else if (width <= roomLeft)
        left = anchor.left - gap - width;
    else if (roomRight >= roomLeft)
        left = screen.right() - width;
    else
        left = screen.left;
    // Beside an anchor that the pupil has pushed partly off the screen, the window still opens on
    // it; one wider than the screen keeps its title bar's left end in view.
    left = std::max(screen.left, std::min(left, screen.right() - width));
    const int top = std::max(screen.top, std::min(anchor.top, screen.bottom() - height));
    return {left, top, width, height};
}

namespace {
std::int64_t overlap(const PixelRect& a, const PixelRect& b) {
    const std::int64_t across = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t down = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return across > 0 && down > 0 ? across * down : 0;
}

std::int64_t squaredDistance(const PixelRect& a, const PixelRect& b) {
    const std::int64_t dx = a.left - b.left;
    const std::int64_t dy = a.top - b.top;
    return dx * dx + dy * dy;
}

// A start at `at` moved, as little as it can be, so that `size` fits in the room from `start`;
// something larger than the room starts with it.
int within(int at, int size, int start, int room) {
    return std::max(start, std::min(at, start + room - size));
}
} // namespace

PixelRect besideAvoiding(const PixelRect& anchor, int width, int height, const PixelRect& screen, int gap,
                         std::span<const PixelRect> others) {
    const PixelRect preferred = beside(anchor, width, height, screen, gap);
    // The edges a window can take: against the anchor, against another window, against the
    // screen's edges.
    std::vector<int> lefts{preferred.left, screen.left, screen.right() - width};
    std::vector<int> tops{preferred.top, screen.top, screen.bottom() - height};
    const auto edgesOf = [&](const PixelRect& b) {
        lefts.insert(lefts.end(), {b.right() + gap, b.left - gap - width, b.left});
        tops.insert(tops.end(), {b.bottom() + gap, b.top - gap - height, b.top});
    };
    edgesOf(anchor);
    for (const PixelRect& b : others)
        edgesOf(b);
    PixelRect best = preferred;
    auto bestScore = std::tuple(INT64_MAX, INT64_MAX, INT64_MAX);
    for (int left : lefts)
        for (int top : tops) {
            const PixelRect at{std::max(screen.left, std::min(left, screen.right() - width)),
                               std::max(screen.top, std::min(top, screen.bottom() - height)), width, height};
            std::int64_t covered = 0;
            for (const PixelRect& b : others)
                covered += overlap(at, b);
            const auto score = std::tuple(overlap(at, anchor), covered, squaredDistance(at, preferred));
            if (score < bestScore) {
                bestScore = score;
                best = at;
            }
        }
    return best;
}

PixelRect ontoScreen(const PixelRect& window, const PixelRect& screen) {
    return {within(window.left, window.width, screen.left, screen.width),
            within(window.top, window.height, screen.top, screen.height), window.width, window.height};
}

SideBySide besideMovingAnchor(const PixelRect& anchor, int width, int height, const PixelRect& screen,
                              int gap, std::span<const PixelRect> others) {
    const PixelRect avoiding = besideAvoiding(anchor, width, height, screen, gap, others);
    if (overlap(avoiding, anchor) == 0)
        return {anchor, avoiding};
    // Where the anchor can go: where it is, the nearest places that leave room for the window on
    // each of its four sides, and the screen's edges. The least overlap lies at one of them.
    const PixelRect here = ontoScreen(anchor, screen);
    const auto towards = [](int at, int lowest, int highest) {
        return std::max(lowest, std::min(at, highest));
    };
    const int lefts[] = {here.left,
                         towards(here.left, screen.left, screen.right() - anchor.width - gap - width),
                         towards(here.left, screen.left + width + gap, screen.right() - anchor.width),
                         screen.left, screen.right() - anchor.width};
    const int tops[] = {here.top,
                        towards(here.top, screen.top, screen.bottom() - anchor.height - gap - height),
                        towards(here.top, screen.top + height + gap, screen.bottom() - anchor.height),
                        screen.top, screen.bottom() - anchor.height};
    const auto coveredOthers = [&](const PixelRect& at) {
        std::int64_t covered = 0;
        for (const PixelRect& b : others)
            covered += overlap(at, b);
        return covered;
    };
    // Moving the anchor must cover less than leaving it where it is.
    SideBySide best{anchor, avoiding};
    auto bestScore =
        std::tuple(overlap(avoiding, anchor), std::int64_t{0}, coveredOthers(avoiding), std::int64_t{0});
    for (const int anchorLeft : lefts)
        for (const int anchorTop : tops) {
            const PixelRect moved = ontoScreen({anchorLeft, anchorTop, anchor.width, anchor.height}, screen);
            const PixelRect preferred = beside(moved, width, height, screen, gap);
            // The window against one of the moved anchor's sides, or against the screen's edges.
            const int windowLefts[] = {preferred.left, moved.right() + gap, moved.left - gap - width,
                                       screen.left, screen.right() - width};
            const int windowTops[] = {preferred.top, moved.bottom() + gap, moved.top - gap - height,
                                      screen.top, screen.bottom() - height};
            for (const int left : windowLefts)
                for (const int top : windowTops) {
                    const PixelRect at = ontoScreen({left, top, width, height}, screen);
                    const auto score = std::tuple(overlap(at, moved), squaredDistance(moved, anchor),
                                                  coveredOthers(at), squaredDistance(at, preferred));
                    if (score < bestScore) {
                        bestScore = score;
                        best = {moved, at};
                    }
                }
        }
    return best;
}

} // namespace placement
