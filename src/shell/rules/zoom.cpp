// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/rules/zoom.h"

#include <algorithm>
#include <charconv>

namespace zoom {

bool isValid(int percent) {
    return percent >= kNormal && percent <= kLargest && percent % kStep == 0;
}

// A value off the steps (never given by the program itself) goes to the step beyond it.
int larger(int percent) {
    const int next = (std::max(percent, kNormal - kStep) / kStep + 1) * kStep;
    return std::clamp(next, kNormal, kLargest);
}

int smaller(int percent) {
    const int previous = (std::min(percent, kLargest + kStep) + kStep - 1) / kStep * kStep - kStep;
    return std::clamp(previous, kNormal, kLargest);
}

std::optional<int> parse(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !isValid(value))
        return std::nullopt;
    return value;
}

} // namespace zoom
