// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace primes {

// The whole part of the square root of n ≥ 0, exact even where the double's root is rounded up.
std::int64_t squareRootFloor(std::int64_t n);

// Whether each number from 0 to `limit` is prime, by the plain sieve of Eratosthenes: for the
// small ranges a teaching step or the base primes of a segmented sieve need.
std::vector<bool> sieveUpTo(std::int64_t limit);

} // namespace primes
