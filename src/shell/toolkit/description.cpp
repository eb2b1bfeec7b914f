// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolkit/description.h"

#include "shell/toolkit/accessibility.h"
#include "shell/toolkit/button.h"
#include "shell/toolkit/chart_view.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/drawing_surface.h"
#include "shell/toolkit/frame.h"
#include "shell/toolkit/list_box.h"
#include "shell/toolkit/mouse_twips.h"
#include "shell/toolkit/picture_box.h"
#include "shell/toolkit/tab_control.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

namespace ui {

// With no palette role the fixed rgb is used; otherwise the colour is read from the application
// palette at the moment resolve is called.
QColor Colour::resolve() const {
    return role != QPalette::NoRole ? QApplication::palette().color(role) : rgb;
}

namespace {

// Whether a point of a window's client area lies on one of its visible controls.
bool onControl(const QWidget* area, QPoint at) {
    // Only direct children that are widgets count; decorations, timers and actions are skipped.
    // Geometry is in the parent's coordinates, so `at` must be given in the area's own
    // coordinates.
    for (QObject* o : area->children())
        if (auto* child = qobject_cast<QWidget*>(o);
            child && !child->isHidden() && child->geometry().contains(at))
            return true;
    return false;
}

// Reports a double-click on a widget's own background, not on one of its controls.
class BackgroundDoubleClick : public QObject {
public:
    // The filter is a child of its target, so it lives exactly as long as the widget it watches.
    BackgroundDoubleClick(QWidget* target, std::function<void()> f)
        : QObject(target)
        , m_f(std::move(f)) {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            // A double-click on a control that the control leaves alone comes here as well.
            if (!onControl(static_cast<QWidget*>(watched), at))
                m_f();
        }
        // Returning false lets the target handle every event as usual; the filter only observes.
        return false;
    }

private:
    std::function<void()> m_f;
};

// Builds the controls of one window, row by row.
class Builder {
public:
    // The builder keeps references, so the target and the description must outlive it. Handlers
    // capture the target by reference, so it must also outlive the window.
    Builder(HandlerTarget& target, FormWindow* window, const WindowDescription& description)
        : m_target(target)
        , m_window(window)
        , m_description(description) {}

    // Order: make the object, register it under its name, then apply the widget-only steps. Lines,
    // shapes, timers, menus and actions are not widgets and skip those steps.
    void add(const ControlRow& row) {
        QObject* made = make(row);
        m_window->addControl(row.control.name, made);
        if (auto* w = qobject_cast<QWidget*>(made)) {
            if (!row.visible)
                w->setVisible(false);
            nameForScreenReaders(w, row);
            connectMouse(w, row);
            connectEnter(w, row);
            // On a page, a label with a non-blank caption can take keyboard focus, so a
            // screen-reader user can Tab to it and hear it.
            if (m_description.page && row.control.kind == Kind::Label && !row.caption.trimmed().isEmpty())
                w->setFocusPolicy(Qt::StrongFocus);
        }
    }

private:
    // Empty parent means the client area. Otherwise the named frame must come from an earlier row,
    // since rows are built in order; a build without assertions falls back to the client area.
    QWidget* parentOf(const ControlRow& row) const {
        if (row.parent.isEmpty())
            return m_window->client();
        auto* frame = qobject_cast<QWidget*>(m_window->control(row.parent));
        Q_ASSERT_X(frame, "ui::build", "a control's frame comes before it");
        return frame ? frame : m_window->client();
    }

    // Connects a control's signal to the row's handler, run on the window that owns it.
    template <class Sender, class Signal> void connect(Sender* sender, Signal signal, const ControlRow& row) {
        // A row without a handler gets no connection. Using the window as context object drops the
        // connection when the window is destroyed.
        if (!row.handler)
            return;
        QObject::connect(sender, signal, m_window, [&target = m_target, h = row.handler] { h(target); });
    }

    QObject* make(const ControlRow& row) {
        const QString& name = row.control.name;
        switch (row.control.kind) {
        case Kind::Label: {
            return new Label(parentOf(row), {.name = name,
                                             .caption = row.caption,
                                             .rect = row.rect,
                                             .font = row.font,
                                             .wordWrap = row.wordWrap,
                                             .breakLongWords = row.breakLongWords,
                                             .foreColor = row.foreColor.resolve(),
                                             .backColor = row.backColor.resolve(),
                                             .alignment = row.alignment});
        }
        case Kind::TextBox: {
            auto* box = new TextBox(parentOf(row), name, row.rect, row.font);
            // The caption is set before connecting, so the initial text, whose textChanged fires
            // synchronously, does not run the handler. The same order is used for the multi-line
            // box and the combo box.
            box->setText(row.caption);
            box->setReadOnly(row.readOnly);
            connect(box, &QLineEdit::textChanged, row);
            return box;
        }
        case Kind::MultiLineTextBox: {
            auto* box = new MultiLineTextBox(parentOf(row), name, row.rect, row.font, row.readOnly);
            box->setText(row.caption);
            connect(box, &QPlainTextEdit::textChanged, row);
            return box;
        }
        case Kind::ComboBox: {
            auto* combo = new ComboBox(parentOf(row), name, row.rect, row.font);
            combo->setEditText(row.caption);
            // Connecting to the line edit's textEdited means only the pupil's typing reaches the
            // handler, not setEditText or a pick from the list.
            connect(combo->lineEdit(), &QLineEdit::textEdited, row);
            return combo;
        }
        case Kind::Button: {
            auto* button = new Button(parentOf(row), name, row.caption, row.rect, row.font);
            if (row.backColor.isValid())
                button->setFaceColor(row.backColor.resolve());
            // A picture button gets the row's accessible name as its tooltip.
            if (!row.picture.isEmpty()) {
                button->setPicture(row.picture);
                button->setToolTip(row.accessibleName);
            }
            connect(button, &QPushButton::clicked, row);
            return button;
        }
        case Kind::CheckBox: {
            auto* box = new CheckBox(parentOf(row), name, row.caption, row.rect, row.font);
            // toggled fires for changes made by code as well as by the pupil.
            connect(box, &QCheckBox::toggled, row);
            return box;
        }
        case Kind::Frame: {
            auto* frame = new Frame(parentOf(row), name, row.caption, row.rect, row.font);
            if (row.backColor.isValid())
                frame->setBackColor(row.backColor.resolve());
            if (row.foreColor.isValid())
                frame->setForeColor(row.foreColor.resolve());
            return frame;
        }
        case Kind::ListBox: {
            auto* list = new ListBox(parentOf(row), name, row.rect, row.font);
            // With click focus only, Tab skips the list; only a click focuses it.
            if (row.clickFocusOnly)
                list->setFocusPolicy(Qt::ClickFocus);
            connect(list, &ListBox::picked, row);
            return list;
        }
        case Kind::Image:
            return new Image(parentOf(row), name, row.rect, row.picture);
        case Kind::DrawingSurface: {
            auto* surface = new DrawingSurface(parentOf(row), name, row.rect);
            if (row.backColor.isValid())
                surface->setBackColor(row.backColor.resolve());
            return surface;
        }
        case Kind::PictureBox: {
            auto* box = new PictureBox(parentOf(row), name, row.rect, row.picture);
            connect(&box->mouse(), &MouseTwips::click, row);
            return box;
        }
        // Lines and shapes take their twips coordinates relative to parentOf's widget. Their
        // visibility is set here because add's widget-only step skips them.
        case Kind::Line: {
            auto* l = new Line(parentOf(row), name, row.ends.x1, row.ends.y1, row.ends.x2, row.ends.y2);
            l->setPenWidth(row.penWidth);
            if (row.foreColor.isValid())
                l->setColor(row.foreColor.resolve());
            l->setVisible(row.visible);
            return l;
        }
        case Kind::Shape: {
            auto* s = new Shape(parentOf(row), name, row.shape, row.rect);
            s->setPenWidth(row.penWidth);
            if (row.foreColor.isValid())
                s->setColor(row.foreColor.resolve());
            if (row.backColor.isValid())
                s->setFillColor(row.backColor.resolve());
            s->setVisible(row.visible);
            return s;
        }
        case Kind::Timer: {
            // Timers always belong to the window itself, whatever their row's parent.
            auto* timer = new Timer(m_window, name, row.intervalMs);
            if (row.handler)
                timer->onTick([&target = m_target, h = row.handler] { h(target); });
            return timer;
        }
        // A menu without a parent goes on the menu bar; otherwise it becomes a submenu of an
        // earlier menu row.
        case Kind::Menu: {
            QMenu* m = row.parent.isEmpty() ? m_window->menuBar()->addMenu(row.caption)
                                            : menuOf(row)->addMenu(row.caption);
            m->setObjectName(name);
            return m;
        }
        case Kind::MenuItem: {
            QAction* a = menuOf(row)->addAction(row.caption);
            a->setObjectName(name);
            if (!row.shortcuts.isEmpty())
                a->setShortcuts(row.shortcuts);
            connect(a, &QAction::triggered, row);
            return a;
        }
        case Kind::TabControl:
            return new TabControl(parentOf(row), name, row.rect, row.font);
        case Kind::TabPage: {
            auto* tabs = dynamic_cast<TabControl*>(m_window->control(row.parent));
            Q_ASSERT_X(tabs, "ui::build", "a tab page's tabbed control comes before it");
            return tabs->addPage(name, row.caption);
        }
        case Kind::Chart:
            return new ChartView(parentOf(row), name, row.rect);
        case Kind::MenuSeparator: {
            QAction* a = menuOf(row)->addSeparator();
            a->setObjectName(name);
            return a;
        }
        }
        // Every Kind has a case above, so only a value outside the enum can get here.
        Q_UNREACHABLE();
    }

    // The parent row must be an earlier Menu.
    QMenu* menuOf(const ControlRow& row) const {
        auto* m = qobject_cast<QMenu*>(m_window->control(row.parent));
        Q_ASSERT_X(m, "ui::build", "a menu entry's menu comes before it");
        return m;
    }

    // Labels, buttons, check boxes and frames are read by their caption as it stands; the others
    // get a name here.
    void nameForScreenReaders(QWidget* w, const ControlRow& row) {
        // The most recent label's caption, with whitespace collapsed, names the next text box,
        // combo box or list box that has no accessibleName. Example: a label "Valeur  de a"
        // followed by a box gives "Valeur de a". A label with an empty caption leaves that box
        // unnamed.
        QString name = row.accessibleName;
        switch (row.control.kind) {
        case Kind::Label:
            m_lastLabel = row.caption.simplified();
            if (!row.announceAs.isEmpty())
                static_cast<Label*>(w)->announceAs(row.announceAs);
            break;
        case Kind::TextBox:
        case Kind::MultiLineTextBox:
        case Kind::ComboBox:
        case Kind::ListBox:
            if (name.isEmpty())
                name = m_lastLabel;
            break;
        default:
            break;
        }
        if (name.isEmpty())
            return;
        w->setAccessibleName(name);
        // The text an editable combo box holds is a box of its own for screen readers.
        if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleName(name);
    }

    // Enter in a single-line box presses the box's button or the window's main button, when the
    // pupil could press it.
    void connectEnter(QWidget* w, const ControlRow& row) {
        // Only single-line boxes and editable combo boxes react to Enter.
        QLineEdit* edit = nullptr;
        if (row.control.kind == Kind::TextBox)
            edit = static_cast<TextBox*>(w);
        else if (row.control.kind == Kind::ComboBox)
            edit = static_cast<ComboBox*>(w)->lineEdit();
        // The row's own button wins; otherwise the window's main button is used. An empty name
        // means Enter does nothing. The button is looked up by name at press time, so it may come
        // from a later row, and it is clicked only when visible in the window and enabled.
        const QString button =
            row.enterPresses.base ? row.enterPresses.name() : m_description.mainButton.name();
        if (!edit || button.isEmpty())
            return;
        QObject::connect(edit, &QLineEdit::returnPressed, w, [window = m_window, button] {
            auto* b = qobject_cast<QAbstractButton*>(window->control(button));
            if (b && b->isVisibleTo(window) && b->isEnabled())
                b->click();
        });
    }

    // Mouse relaying is set up only when the row has a mouse handler. A drawing surface reuses its
    // own MouseTwips; any other widget gets a new one as its child.
    void connectMouse(QWidget* w, const ControlRow& row) {
        if (!row.onMouseDown && !row.onMouseMove && !row.onMouseUp)
            return;
        auto* surface = dynamic_cast<DrawingSurface*>(w);
        MouseTwips* mouse = surface ? &surface->mouse() : new MouseTwips(w);
        // Binds the target into each handler, turning a MouseHandler into a slot taking button,
        // shift, x and y.
        const auto relay = [&target = m_target](const MouseHandler& h) {
            return
                [&target, h](int button, int shift, double x, double y) { h(target, button, shift, x, y); };
        };
        if (row.onMouseDown)
            QObject::connect(mouse, &MouseTwips::mouseDown, m_window, relay(row.onMouseDown));
        if (row.onMouseMove) {
            // Tracking makes moves reported even when no button is held.
            w->setMouseTracking(true);
            QObject::connect(mouse, &MouseTwips::mouseMove, m_window, relay(row.onMouseMove));
        }
        if (row.onMouseUp)
            QObject::connect(mouse, &MouseTwips::mouseUp, m_window, relay(row.onMouseUp));
    }

    HandlerTarget& m_target;
    FormWindow* m_window;
    const WindowDescription& m_description;
    QString m_lastLabel;
};

} // namespace

// A negative index gives the base alone. Example: "Coef" with index 2 gives "Coef(2)".
QString controlName(const char* base, int index) {
    QString name = QString::fromUtf8(base);
    if (index >= 0)
        name += u'(' + QString::number(index) + u')';
    return name;
}

FormWindow* build(HandlerTarget& target, const WindowDescription& description) {
    // Runs before any control of the window is made.
    installAccessibleFactories();
    auto* window = new FormWindow(QString::fromLatin1(description.name), description.title,
                                  description.border, description.width, description.height);
    if (!description.accessibleName.isEmpty())
        window->setAccessibleName(description.accessibleName);
    if (description.backColor.isValid())
        window->setBackColor(description.backColor.resolve());
    Builder builder(target, window, description);
    // Rows are built in order, so a frame, menu or tab control must come before the rows it
    // contains.
    for (const ControlRow& row : description.controls)
        builder.add(row);
    // F1 clicks the named button when it is enabled; unlike Enter, visibility is not checked.
    if (description.f1Presses.base) {
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
        QObject::connect(f1, &QShortcut::activated, window, [window, button = description.f1Presses.name()] {
            if (auto* b = qobject_cast<QAbstractButton*>(window->control(button)); b && b->isEnabled())
                b->click();
        });
    }
    // A page window closes on Escape.
    if (description.page) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    }
    // The filter is owned by the client area and reports only double-clicks away from its
    // controls.
    if (description.onDblClick)
        new BackgroundDoubleClick(window->client(), [&target, h = description.onDblClick] { h(target); });
    if (description.onMouseMove) {
        // A move over a control that the control leaves alone comes to the background as well.
        ClientArea* client = window->client();
        client->setMouseTracking(true);
        QObject::connect(
            new MouseTwips(client), &MouseTwips::mouseMove, window,
            [&target, client, h = description.onMouseMove](int button, int shift, double x, double y) {
                // The mouse position arrives in twips and is turned back into client pixels, so it
                // can be compared with the controls' geometry in onControl.
                const QPoint at = QPointF(twips::toPxF(client, x), twips::toPxF(client, y)).toPoint();
                if (!onControl(client, at))
                    h(target, button, shift, x, y);
            });
    }
    return window;
}

} // namespace ui
