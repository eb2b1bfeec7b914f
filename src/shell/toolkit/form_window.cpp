// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/form_window.h"

#include "shell/toolkit/accessibility.h"
#include "shell/toolkit/decorations.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace ui {

ClientArea::ClientArea(QWidget* parent)
    : QWidget(parent)
    , m_back(palette().color(QPalette::Window)) {
    setObjectName(QStringLiteral("client"));
}

void ClientArea::setBackColor(const QColor& c) {
    m_back = c;
    update();
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_back);
    paintDecorations(this, p);
}

FormWindow::FormWindow(const QString& name, const QString& title, Border border, int clientWidth,
                       int clientHeight)
    : m_client(new ClientArea(this))
    , m_border(border)
    , m_clientWidth(clientWidth)
    , m_clientHeight(clientHeight) {
    installAccessibleFactories();
    setObjectName(name);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    // Made now, hidden until it first has something to say: shown empty with the window, it would
    // be said as an empty notification each time the window opens.
    (new Announcer(this))->hide();
    const QSize client(twips::toPx(clientWidth), twips::toPx(clientHeight));
    switch (border) {
    case Border::None:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        m_client->setFixedSize(client);
        break;
    case Border::FixedSingle:
    case Border::FixedDialog:
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
        m_client->setFixedSize(client);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        break;
    case Border::Sizable:
        m_client->setMinimumSize(1, 1);
        resize(client);
        break;
    }
}

QMenuBar* FormWindow::menuBar() {
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setObjectName(QStringLiteral("menuBar"));
        m_menuBar->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(m_menuBar);
    }
    return m_menuBar;
}

namespace {
// The property that keeps a control's font as its window's code set it, at the layout's size.
constexpr char kLayoutFont[] = "layoutFont";
} // namespace

void FormWindow::setZoom(int percent) {
    if (percent == m_zoom)
        return;
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (w->testAttribute(Qt::WA_SetFont) && !w->property(kLayoutFont).isValid())
            w->setProperty(kLayoutFont, w->font());
    const int was = m_zoom;
    m_zoom = percent;
    // Controls without a font of their own, and the menu bar, follow the window's; menus are
    // windows of their own, which follow nobody's.
    setFont(percent == 100 ? QFont() : zoomedFont(QApplication::font(this), percent));
    for (QWidget* w : widgets) {
        if (const QVariant layoutFont = w->property(kLayoutFont); layoutFont.isValid())
            w->setFont(zoomedFont(layoutFont.value<QFont>(), percent));
        else if (auto* menu = qobject_cast<QMenu*>(w))
            menu->setFont(percent == 100 ? QFont() : zoomedFont(QApplication::font(menu), percent));
        if (twips::isPlaced(w))
            w->setGeometry(twips::toPx(twips::placeOf(w), percent));
    }
    const QSize client(twips::toPx(m_clientWidth, percent), twips::toPx(m_clientHeight, percent));
    if (m_border == Border::Sizable) {
        // A window the pupil has resized keeps its proportions to the layout.
        const QSize before(twips::toPx(m_clientWidth, was), twips::toPx(m_clientHeight, was));
        resize(size() == before ? client : size() * percent / was);
    } else {
        m_client->setFixedSize(client);
        layout()->activate();
        // A window without a border has no fixed size of its own: it is given its client's.
        if (m_border == Border::None)
            adjustSize();
    }
    m_client->update();
}

void FormWindow::releaseSurface() {
    if (!isVisible())
        destroy();
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    if (m_onClose)
        m_onClose();
}

} // namespace ui
