// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/rules/chunked_array.h"
#include "shell/toolkit/lines_source.h"

#include <cstdint>
#include <string_view>

namespace ui {

// A list box's own lines, where a list may grow to millions of lines: kept in one UTF-8 buffer
// with an end offset per line, growing by fixed blocks, so that an append costs the same at every
// length. (A model with lines of its own, such as the primes a search finds, keeps them its own
// way: see LinesSource.)
class ListLines : public LinesSource {
public:
    void append(std::string_view utf8);
    void clear();
    int count() const override { return int(m_ends.size()); }
    // The text of a line; empty outside the list.
    QString at(int row) const override;
    std::size_t bytesUsed() const { return m_text.bytesUsed() + m_ends.bytesUsed(); }

private:
    storage::ChunkedArray<char> m_text;
    storage::ChunkedArray<std::uint32_t> m_ends;
};

} // namespace ui
