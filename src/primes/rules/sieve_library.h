// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <primesieve/iterator.h>

#include <cstdint>
#include <optional>

namespace primes {

// primesieve's iterator, taken from its shared library the first time a search needs it rather
// than linked into the program: the library sets itself up as soon as it is loaded (it reads the
// processor's cache sizes from a score of files through C++ streams), which would cost every
// start of the program time and memory for a search the pupil may never run.
struct SieveLibrary {
    void (*init)(primesieve_iterator*);
    void (*freeIterator)(primesieve_iterator*);
    void (*jumpTo)(primesieve_iterator*, std::uint64_t start, std::uint64_t stopHint);
    void (*generateNextPrimes)(primesieve_iterator*);
};

// The library the program was built against, loaded once; nullptr when it cannot be loaded.
const SieveLibrary* sieveLibrary();

// Loads the library from `file` and finds its functions; nothing when the file is missing or lacks
// one of them. A library loaded stays loaded.
std::optional<SieveLibrary> loadSieveLibrary(const char* file);

// The file sieveLibrary() loads, found by the system's loader.
const char* sieveLibraryFile();

} // namespace primes
