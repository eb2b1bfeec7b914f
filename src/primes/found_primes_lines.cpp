// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "primes/found_primes_lines.h"

#include "shell/toolkit/list_box.h"

// The object registers as the primes' observer at once, and the destructor unregisters it, so the
// primes never call it after it is gone.
FoundPrimesLines::FoundPrimesLines(primes::FoundPrimes& primes, ui::ListBox& list)
    : m_primes(primes)
    , m_list(list) {
    m_primes.setObserver(this);
}

FoundPrimesLines::~FoundPrimesLines() {
    m_primes.removeObserver(this);
}

// A row outside the primes gives an empty text instead of reading past them.
QString FoundPrimesLines::at(int row) const {
    if (row < 0 || row >= count())
        return {};
    return QString::number(m_primes.at(std::size_t(row)));
}

void FoundPrimesLines::primesAdded(const primes::FoundPrimes&) {
    m_list.linesAdded();
}

void FoundPrimesLines::primesCleared(const primes::FoundPrimes&) {
    m_list.linesCleared();
}
