// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "primes/rules/found_primes.h"
#include "shell/toolkit/lines_source.h"

namespace ui {
class ListBox;
}

// The primes found as the lines of a list box: each prime's plain number text, made only when its
// line is shown. It tells the list when the primes grow or go, and stops following them when the
// list goes.
class FoundPrimesLines : public ui::LinesSource, private primes::FoundPrimesObserver {
public:
    FoundPrimesLines(primes::FoundPrimes& primes, ui::ListBox& list);
    ~FoundPrimesLines() override;

    int count() const override { return int(m_primes.size()); }
    QString at(int row) const override;

private:
    void primesAdded(const primes::FoundPrimes&) override;
    void primesCleared(const primes::FoundPrimes&) override;

    primes::FoundPrimes& m_primes;
    ui::ListBox& m_list;
};
