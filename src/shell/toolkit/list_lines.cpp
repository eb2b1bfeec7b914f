// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/list_lines.h"

#include <QByteArray>

#include <climits>

namespace ui {

void ListLines::append(std::string_view utf8) {
    // Offsets are 32-bit: lines beyond 4 GB of text are not kept.
    if (m_text.size() + utf8.size() > UINT32_MAX || count() == INT_MAX)
        return;
    m_text.append(utf8.data(), utf8.size());
    m_ends.push_back(std::uint32_t(m_text.size()));
}

void ListLines::clear() {
    // Give the memory back: a cleared list may have held millions of lines.
    const std::size_t held = bytesUsed();
    m_text.clear();
    m_ends.clear();
    storage::giveBackFreedMemory(held);
}

QString ListLines::at(int row) const {
    if (row < 0 || row >= count())
        return {};
    const std::size_t begin = row == 0 ? 0 : m_ends[std::size_t(row) - 1];
    const std::size_t end = m_ends[std::size_t(row)];
    QByteArray utf8(qsizetype(end - begin), Qt::Uninitialized);
    m_text.copy(begin, end, utf8.data());
    return QString::fromUtf8(utf8);
}

} // namespace ui
