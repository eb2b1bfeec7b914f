// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

// Runs a test class on the offscreen platform with one screen of the given size (its screen is
// 800 × 800 unless a configuration file says otherwise) and window frames, so that where windows
// open can be checked as on a real desktop.
template <class Test> int execOnScreen(int argc, char* argv[], int width, int height) {
    QTemporaryFile config;
    if (!config.open())
        return 1;
    config.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "écran", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
