// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/rules/found_primes.h"

namespace primes {

// The count grows by the whole run before the loop, so primes past kMostLines or kMostBytes are
// still counted though not kept. The first line of each chunk of 128 is stored whole in its Chunk
// record and takes no byte. Any other line takes one gap byte, or five bytes when the gap is
// outside 1 to 255. For 2, 3, 5 in an empty list, the record is {2, 0} and the bytes are 1 and 2.
void FoundPrimes::append(std::span<const std::int32_t> primes) {
    if (primes.empty())
        return;
    if (m_count)
        *m_count += primes.size();
    // The bytes of a run are gathered here and stored in a few copies, not one call a byte.
    std::uint8_t pending[1024];
    std::size_t held = 0;
    const std::size_t before = m_size;
    for (const std::int32_t prime : primes) {
        if (m_size == kMostLines)
            break;
        if (m_size % kChunk == 0) {
            // The new chunk's offset counts the bytes still pending, so the check also covers
            // those not yet stored.
            if (m_bytes.size() + held > kMostBytes)
                break;
            m_chunks.push_back({prime, std::uint32_t(m_bytes.size() + held)});
        } else {
            // m_last carries over from the previous append, so the first gap of a run is measured
            // from the last prime already kept.
            const std::int64_t gap = std::int64_t(prime) - m_last;
            if (gap > 0 && gap < 256) {
                pending[held++] = std::uint8_t(gap);
            } else {
                const auto whole = std::uint32_t(prime);
                pending[held++] = 0;
                for (int i = 0; i < 4; ++i)
                    pending[held++] = std::uint8_t(whole >> (8 * i));
            }
            // Flushing above 1019 held bytes leaves room for one more five-byte entry in the
            // 1024-byte buffer.
            if (held > sizeof pending - 5) {
                m_bytes.append(pending, held);
                held = 0;
            }
        }
        m_last = prime;
        ++m_size;
    }
    m_bytes.append(pending, held);
    if (m_size > before && m_observer)
        m_observer->primesAdded(*this);
}

// Row 130 starts from chunk 1's first number and adds the two gaps after it. A zero byte means the
// next four bytes hold the number whole, low byte first.
std::int32_t FoundPrimes::at(std::size_t row) const {
    const Chunk chunk = m_chunks[row / kChunk];
    std::int32_t value = chunk.first;
    std::size_t at = chunk.offset;
    for (std::size_t k = row % kChunk; k > 0; --k) {
        const std::uint8_t gap = m_bytes[at++];
        if (gap != 0) {
            value = std::int32_t(std::uint32_t(value) + gap);
            continue;
        }
        std::uint32_t whole = 0;
        for (int i = 0; i < 4; ++i)
            whole |= std::uint32_t(m_bytes[at++]) << (8 * i);
        value = std::int32_t(whole);
    }
    return value;
}

void FoundPrimes::clear() {
    // A cleared list may have held a very long search: its memory goes back to the system.
    const std::size_t held = bytesUsed();
    m_bytes.clear();
    m_chunks.clear();
    m_size = 0;
    m_last = 0;
    storage::giveBackFreedMemory(held);
    if (m_observer)
        m_observer->primesCleared(*this);
}

void FoundPrimes::forget() {
    m_count.reset();
    clear();
}

// A list that is no longer the observer cannot unhook the one that replaced it.
void FoundPrimes::removeObserver(FoundPrimesObserver* observer) {
    if (m_observer == observer)
        m_observer = nullptr;
}

} // namespace primes
