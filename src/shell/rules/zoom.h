// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// How much larger than their layout the windows are shown, in percent: from 100 (the layout's own
// size) to 300, by steps of 25, so that every step is a size a pupil can tell from the next.
namespace zoom {

inline constexpr int kNormal = 100;
inline constexpr int kLargest = 300;
inline constexpr int kStep = 25;

bool isValid(int percent);
// One step larger or smaller, held within the limits.
int larger(int percent);
int smaller(int percent);
// A percentage as written on the command line ("200"), or nothing for anything else.
std::optional<int> parse(std::string_view text);

} // namespace zoom
