// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/rules/chunked_array.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace primes {

class FoundPrimes;

// Follows the primes found: the list that shows them.
class FoundPrimesObserver {
public:
    virtual void primesAdded(const FoundPrimes&) = 0;
    virtual void primesCleared(const FoundPrimes&) = 0;

protected:
    ~FoundPrimesObserver() = default;
};

// The primes the search window lists, in the order they were found (a second search appends its
// primes after those of the first), and how many its latest search found.
//
// A list may reach a hundred million lines, so a number is kept as its difference from the one
// before it, in one byte when that difference is 1 to 255, as it always is between two primes
// below 2^31; any other number takes five bytes, a zero and then the number whole. The lines come
// in chunks of 128 whose first number is kept whole with where the chunk's bytes begin, so that
// any line is read by adding at most 127 bytes: about 1.06 bytes a line for the primes.
class FoundPrimes {
public:
    // The most lines a list shows; the primes found beyond are counted but not kept.
    static constexpr std::size_t kMostLines = 2'147'483'647;

    FoundPrimes() = default;
    FoundPrimes(const FoundPrimes&) = delete;
    FoundPrimes& operator=(const FoundPrimes&) = delete;

    // Adds a run of primes found after the others, and counts them.
    void append(std::span<const std::int32_t> primes);
    // Empties the list and gives its memory back; the count goes on.
    void clear();
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The number of a line (< size()).
    std::int32_t at(std::size_t row) const;
    std::size_t bytesUsed() const { return m_bytes.bytesUsed() + m_chunks.bytesUsed(); }

    // The count of the latest search, behind the caption that shows it: it starts at 0 with each
    // search and counts every prime appended since, also those of a list emptied meanwhile.
    void startCount() { m_count = 0; }
    std::optional<std::uint64_t> count() const { return m_count; }
    // The list and the count went with the window that showed them: the list is emptied, and the
    // count is unknown until the next search starts.
    void forget();

    // One list shows the primes at a time; it is told until it is removed.
    void setObserver(FoundPrimesObserver* observer) { m_observer = observer; }
    void removeObserver(FoundPrimesObserver* observer);

private:
    static constexpr std::size_t kChunk = 128;
    // Chunks start at a byte offset below this, so every offset fits 32 bits with room for the
    // chunk's own bytes.
    static constexpr std::size_t kMostBytes = 0xFFFFFFFFu - 5 * kChunk;
    struct Chunk {
        std::int32_t first;   // the number of line k * kChunk
        std::uint32_t offset; // where the bytes of the lines after it begin
    };

    storage::ChunkedArray<std::uint8_t> m_bytes;
    storage::ChunkedArray<Chunk, 4096> m_chunks;
    std::size_t m_size = 0;
    std::int32_t m_last = 0;
    std::optional<std::uint64_t> m_count;
    FoundPrimesObserver* m_observer = nullptr;
};

} // namespace primes
