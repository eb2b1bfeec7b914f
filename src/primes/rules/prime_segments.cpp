// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/prime_segments.h"

#include "primes/rules/sieve_library.h"
#include "primes/rules/small_primes.h"

#include <algorithm>

namespace primes {

namespace {
// The own sieve's segment: this many odd numbers, a few hundred microseconds of work.
constexpr std::uint64_t kOddsPerSegment = 1 << 16;

// The odd primes up to `n`: the base primes of the own sieve.
std::vector<std::uint32_t> oddPrimesUpTo(std::int64_t n) {
    const std::vector<bool> prime = sieveUpTo(n);
    std::vector<std::uint32_t> primes;
    for (std::int64_t p = 3; p <= n; p += 2)
        if (prime[std::size_t(p)])
            primes.push_back(std::uint32_t(p));
    return primes;
}
} // namespace

PrimeSegments::PrimeSegments(std::int64_t lower, std::int64_t upper, Sieve sieve)
    : m_library(sieve == Sieve::Library ? sieveLibrary() : nullptr)
    , m_next(std::uint64_t(std::max<std::int64_t>(lower, 2)))
    , m_upper(std::uint64_t(std::max<std::int64_t>(upper, 0)))
    , m_done(upper < 2 || upper < lower) {
    if (m_done)
        return;
    if (m_library) {
        m_library->init(&m_iterator);
        m_library->jumpTo(&m_iterator, m_next, m_upper);
    } else {
        m_basePrimes = oddPrimesUpTo(squareRootFloor(std::int64_t(m_upper)));
    }
}

PrimeSegments::~PrimeSegments() {
    if (m_library && m_iterator.memory)
        m_library->freeIterator(&m_iterator);
}

std::span<const std::uint64_t> PrimeSegments::next() {
    if (m_done)
        return {};
    return m_library ? nextFromLibrary() : nextOwn();
}

std::span<const std::uint64_t> PrimeSegments::nextFromLibrary() {
    m_library->generateNextPrimes(&m_iterator);
    const std::uint64_t* begin = m_iterator.primes;
    const std::uint64_t* end = begin + m_iterator.size;
    // The sieve's last segment may run past the upper bound: its primes end there.
    if (end[-1] >= m_upper) {
        m_done = true;
        end = std::upper_bound(begin, end, m_upper);
    }
    return {begin, end};
}

// One segment of odd numbers: each base prime crosses out its odd multiples from its square on.
std::span<const std::uint64_t> PrimeSegments::nextOwn() {
    m_found.clear();
    if (m_next == 2)
        m_found.push_back(2);
    const std::uint64_t first = m_next | 1; // the segment's first odd number
    const std::uint64_t last = std::min(m_upper, first + 2 * (kOddsPerSegment - 1));
    if (first <= last) {
        const std::uint64_t count = (last - first) / 2 + 1;
        m_composite.assign(count, 0);
        for (const std::uint32_t p : m_basePrimes) {
            const std::uint64_t square = std::uint64_t(p) * p;
            if (square > last)
                break;
            // The first odd multiple of p in the segment, and not below p's square.
            std::uint64_t m = std::max(square, (first + p - 1) / p * p);
            if (m % 2 == 0)
                m += p;
            for (std::uint64_t i = (m - first) / 2; i < count; i += p)
                m_composite[i] = 1;
        }
        // 1 is odd and not prime; a segment starts at 1 only when the lower bound is below 2,
        // where m_next is 2 and first is 3, so it never appears here.
        for (std::uint64_t i = 0; i < count; ++i)
            if (!m_composite[i])
                m_found.push_back(first + 2 * i);
    }
    m_done = last >= m_upper;
    m_next = last + 1;
    return m_found;
}

} // namespace primes
