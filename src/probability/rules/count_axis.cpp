// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "probability/rules/count_axis.h"

#include <algorithm>
#include <cmath>

namespace probability {

// On a linear axis the count is divided by `last`; on a logarithmic one its log10 is divided by
// log10(last), so with last 1 000 a count of 10 stands at 1/3. An axis with no length gives 0.
double CountAxis::fraction(double count) const {
    if (scale == AxisScale::Linear)
        return last > 0 ? count / last : 0;
    return last > 1 && count > 0 ? std::log10(count) / std::log10(last) : 0;
}

double CountAxis::countAt(double fraction) const {
    if (scale == AxisScale::Linear)
        return fraction * last;
    // The inverse of fraction(); a logarithmic axis ending at 1 or below gives 1 for any fraction.
    return last > 1 ? std::pow(10.0, fraction * std::log10(last)) : 1;
}

std::vector<Graduation> logGraduations(double last, int numberEvery, bool withUnits) {
    std::vector<Graduation> graduations;
    // A `numberEvery` below 1 counts as 1, which keeps the modulo from dividing by zero.
    const int every = std::max(numberEvery, 1);
    int decade = 0;
    // The tiny tolerance still graduates a `last` that rounding left a hair below a power of ten.
    for (double power = 1; power <= last * (1 + 1e-12); power *= 10, ++decade) {
        graduations.push_back({power, decade % every == 0});
        if (withUnits)
            for (int unit = 2; unit <= 9 && unit * power <= last * (1 + 1e-12); ++unit)
                graduations.push_back({unit * power, false});
    }
    return graduations;
}

std::vector<FrequencyTrace::Column> mergedByPart(std::span<const FrequencyTrace::Column> columns,
                                                 const CountAxis& axis, int parts) {
    std::vector<FrequencyTrace::Column> merged;
    const int count = std::max(parts, 1);
    int lastPart = -1;
    for (const FrequencyTrace::Column& c : columns) {
        // With 100 parts a fraction of 0.537 falls in part 53. The clamp puts the axis's end
        // (fraction 1) in the last part rather than one past it.
        const int part = std::clamp(int(axis.fraction(double(c.throws)) * count), 0, count - 1);
        if (part != lastPart || merged.empty()) {
            merged.push_back(c);
            lastPart = part;
            continue;
        }
        FrequencyTrace::Column& m = merged.back();
        m.low = std::min(m.low, c.low);
        m.high = std::max(m.high, c.high);
        // A merged column keeps the end frequency and throw count of the last column it takes in.
        m.last = c.last;
        m.throws = c.throws;
    }
    return merged;
}

} // namespace probability
