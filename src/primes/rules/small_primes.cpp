// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/small_primes.h"

#include <cmath>

namespace primes {

std::int64_t squareRootFloor(std::int64_t n) {
    // The double's root can land one off for large n, so the two loops step r down while r²
    // exceeds n and up while (r + 1)² still fits.
    auto r = std::int64_t(std::sqrt(double(n)));
    while (r * r > n)
        --r;
    while ((r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

std::vector<bool> sieveUpTo(std::int64_t limit) {
    std::vector<bool> prime(std::size_t(limit + 1), true);
    prime[0] = false;
    if (limit >= 1)
        prime[1] = false;
    // Crossing out starts at p², since each smaller multiple of p has a smaller prime factor and
    // is already crossed out.
    for (std::int64_t p = 2; p * p <= limit; ++p)
        if (prime[std::size_t(p)])
            for (std::int64_t m = p * p; m <= limit; m += p)
                prime[std::size_t(m)] = false;
    return prime;
}

} // namespace primes
