// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <primesieve/iterator.h>

#include <cstdint>
#include <span>
#include <vector>

namespace primes {

struct SieveLibrary;

// The primes from `lower` to `upper`, in increasing order, one segment at a time. A segmented
// sieve of Eratosthenes crosses out the multiples of the primes up to the root of each segment,
// so the whole 32-bit range takes about a second where testing every candidate by trial division
// takes a minute; the numbers found are the same. Each segment holds at most a few hundred
// thousand primes, so a caller can let events run between two of them.
class PrimeSegments {
public:
    // primesieve's sieve, or, when its library cannot be loaded, a plainer sieve of the program's
    // own: the same primes, about ten times slower (2.5 s for the 32-bit range on one core).
    enum class Sieve { Library, Own };

    // Numbers below 2 are never prime: a lower bound below 2 starts at 2.
    PrimeSegments(std::int64_t lower, std::int64_t upper, Sieve sieve = Sieve::Library);
    ~PrimeSegments();
    PrimeSegments(const PrimeSegments&) = delete;
    PrimeSegments& operator=(const PrimeSegments&) = delete;

    // The primes of the next segment, in order; empty once every prime up to `upper` was given.
    // The span stays valid until the next call.
    std::span<const std::uint64_t> next();
    bool done() const { return m_done; }
    Sieve sieve() const { return m_library ? Sieve::Library : Sieve::Own; }

private:
    std::span<const std::uint64_t> nextFromLibrary();
    std::span<const std::uint64_t> nextOwn();

    const SieveLibrary* m_library;
    primesieve_iterator m_iterator{};
    std::uint64_t m_next; // the own sieve's next number to look at
    std::uint64_t m_upper;
    bool m_done;
    // The own sieve's: the primes up to the root of `upper`, a segment's marks, and its primes.
    std::vector<std::uint32_t> m_basePrimes;
    std::vector<std::uint8_t> m_composite;
    std::vector<std::uint64_t> m_found;
};

} // namespace primes
