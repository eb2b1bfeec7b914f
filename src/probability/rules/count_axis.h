// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "probability/rules/frequencies.h"

#include <span>
#include <vector>

// The axis of a count (the number of throws n, the number of a sample) on a chart, and what a
// chart of the law of large numbers draws along it.

namespace probability {

enum class AxisScale { Linear, Logarithmic };

// An axis from its start to `last`: from 0 on a linear scale, from 1 on a logarithmic one (base 10).
struct CountAxis {
    AxisScale scale = AxisScale::Linear;
    double last = 10;

    double first() const { return scale == AxisScale::Linear ? 0 : 1; }
    // Where a count stands along the axis: 0 at its start, 1 at its end.
    double fraction(double count) const;
    // The count that stands at a fraction of the axis.
    double countAt(double fraction) const;
};

// A graduation of a logarithmic axis.
struct Graduation {
    double value;
    bool numbered; // carries its number under the axis
};
// The graduations of a logarithmic axis up to `last`: the powers of ten from 1, one decade in
// `numberEvery` numbered (1, 10, 100… or 1, 100, 10 000… where the numbers need the room), and
// the unnumbered 2, 3 … 9 times each power within the axis where `withUnits`.
std::vector<Graduation> logGraduations(double last, int numberEvery, bool withUnits);

// The columns of a trace merged into `parts` equal parts of the axis (one a pixel across): each
// part that holds columns gives the lowest and highest frequency reached in them and the last.
// On a linear axis the many narrow columns of the start merge; on a logarithmic one they stay
// apart, evenly spaced, as the columns of the end do.
std::vector<FrequencyTrace::Column> mergedByPart(std::span<const FrequencyTrace::Column> columns,
                                                 const CountAxis& axis, int parts);

} // namespace probability
