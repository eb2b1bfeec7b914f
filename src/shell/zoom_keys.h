// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

// The keys that zoom every window, from whichever window has the keyboard: Ctrl and + (or = on
// keyboards where + needs Shift), Ctrl and -, Ctrl and 0.
namespace zoomKeys {

inline QList<QKeySequence> larger() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)};
}
inline QList<QKeySequence> smaller() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Minus)};
}
inline QList<QKeySequence> normal() {
    return {QKeySequence(Qt::CTRL | Qt::Key_0)};
}

} // namespace zoomKeys
