// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphs/graph_window.h"

#include "graphs/rules/plot_description.h"
#include "shell/program.h"
#include "shell/toolkit/drawing_surface.h"
#include "shell/toolkit/keyboard_access.h"
#include "shell/toolkit/list_box.h"
#include "shell/toolkit/mouse_twips.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using numbers::NumberFormat;

// The keyboard cursor over the drawing: a dashed vertical line at its abscissa and a ring on the
// point of the curve there. It is drawn over the surface, never into it, so the drawing keeps
// only what the plot and the read-outs put there.
class CursorMarker : public QWidget {
public:
    explicit CursorMarker(QWidget* surface)
        : QWidget(surface) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(surface->rect());
        hide();
        // The surface grows with the window's zoom: the marker covers it still.
        surface->installEventFilter(this);
    }
    // Abscissa and, when the curve has a point there, its ordinate, in twips.
    void place(double x, std::optional<double> y) {
        m_x = x;
        m_y = y;
        setGeometry(parentWidget()->rect());
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double x = ui::twips::toPxF(this, m_x);
        // A crisp line of whole pixels, grown with the window's zoom, on the pixels that hold x.
        const double zoom = ui::twips::zoomOf(this);
        const int line = std::max(1, int(zoom));
        const double lineX = std::floor(x) + line / 2.0;
        p.setPen(QPen(ui::colours::darkRed, line, Qt::DashLine));
        p.drawLine(QPointF(lineX, 0), QPointF(lineX, height()));
        p.setRenderHint(QPainter::Antialiasing);
        if (m_y && std::isfinite(*m_y)) {
            const QPointF at(x, ui::twips::toPxF(this, *m_y));
            const double radius = 7 * zoom;
            p.setPen(QPen(ui::colours::white, 4 * zoom));
            p.drawEllipse(at, radius, radius);
            p.setPen(QPen(ui::colours::darkRed, 2 * zoom));
            p.drawEllipse(at, radius, radius);
        }
    }

private:
    double m_x = 0;
    std::optional<double> m_y;
};

namespace {
using namespace ui;
using W = GraphWindow;

constexpr int kMarkerWidth = 5;
const QString kDrawingName = QStringLiteral("Courbe");

std::span<const ControlRow> controls() {
    static const ControlRow rows[] = {
        {.control = W::drawing,
         .rect = {360, 360, 7500, 7500},
         .backColor = colours::white,
         .accessibleName = kDrawingName,
         .onMouseUp = call(&W::readPoint)},
        {.control = W::readOuts, .rect = {480, 7920, 4335, 1500}, .accessibleName = "Points lus"},
    };
    return rows;
}

} // namespace

const WindowDescription& GraphWindow::description() {
    static const WindowDescription window{
        .name = windowName,
        .title = "Form1",
        .border = FormWindow::Border::Sizable,
        .width = 8175,
        .height = 9540,
        .backColor = Colour::system(QPalette::ButtonText),
        .accessibleName = "Courbe de la fonction",
        .controls = controls(),
        .onDblClick = call(&W::pickBackground),
    };
    return window;
}

void GraphWindow::load() {
    m_chosenColor = QColor();
    m_cursorWanted = false;
    DrawingSurface& surface = get(drawing);
    surface.setAccessibleDescription(m_plotDescription);
    m_marker = new CursorMarker(&surface);
    new KeyboardAccess(&surface,
                       {.activate = [this] { readAtCursor(); },
                        .key =
                            [this](const QKeyEvent& key) {
                                const bool fine = key.modifiers().testFlag(Qt::ShiftModifier);
                                switch (key.key()) {
                                case Qt::Key_Left:
                                    moveCursor(-1, fine);
                                    return true;
                                case Qt::Key_Right:
                                    moveCursor(+1, fine);
                                    return true;
                                case Qt::Key_Home:
                                    moveCursorToEdge(-1);
                                    return true;
                                case Qt::Key_End:
                                    moveCursorToEdge(+1);
                                    return true;
                                default:
                                    return false;
                                }
                            },
                        // The window coming to the front after a plot leaves the
                        // drawing bare; Tab or a click brings the cursor.
                        .focusIn =
                            [this](Qt::FocusReason reason) {
                                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                                    showCursor(true);
                                else
                                    updateCursor();
                            },
                        .focusOut = [this] { updateCursor(); }});
}

namespace {

QColor inkColor(graphs::Ink ink) {
    switch (ink) {
    case graphs::Ink::HorizontalAxis:
    case graphs::Ink::VerticalAxis:
    case graphs::Ink::Mark:
        return colours::black;
    case graphs::Ink::Curve:
        break;
    }
    return colours::blue;
}

} // namespace

void GraphWindow::clearAndShowBeside(Form& plotting) {
    get(drawing).cls();
    showBeside(plotting);
}

TwipsRect GraphWindow::drawingPlace() {
    return twips::placeOf(&get(drawing));
}

void GraphWindow::showPlot(const PlotToShow& shown) {
    m_plot = shown.plot.state;
    m_source = shown.source;
    m_sourceBuild = shown.sourceBuild;
    DrawingSurface& surface = get(drawing);
    if (m_plot.scales) {
        surface.setDrawWidth(1);
        // One repaint for the whole drawing rather than one per dot.
        surface.setUpdatesEnabled(false);
        for (const graphs::Dot& d : shown.plot.dots)
            surface.pset(d.x, d.y, inkColor(d.ink));
        surface.setUpdatesEnabled(true);
        surface.update();
    }
    ListBox& list = get(readOuts);
    list.clear();
    if (shown.firstLine)
        list.addItem(*shown.firstLine);
    plotted(shown.numbers);
}

std::optional<graphs::ReadOut> GraphWindow::pointAt(double X) {
    if (!m_plot.scales)
        return std::nullopt;
    // The numbers read are those of the window that made the plot; once that window has been
    // closed, even if opened afresh since, the drawing can no longer be read.
    if (!m_source || !m_source->plotForm().hasControls() || m_source->plotBuild() != m_sourceBuild)
        return std::nullopt;
    return graphs::readOut(*m_plot.scales, m_source->plotNumbers(), X);
}

void GraphWindow::readPoint(int button, int, double x, double) {
    // The right button opens the picture menu: it reads nothing.
    if (button == 2)
        return;
    const auto point = pointAt(x);
    // The keyboard goes on from the place read last.
    if (hasControls() && m_cursorX && x >= 0 && x <= m_plot.widthTwips) {
        m_cursorX = x;
        updateCursor();
    }
    if (!point)
        return;

    DrawingSurface& surface = get(drawing);
    const int width = surface.drawWidth();
    get(readOuts).addItem(
        QStringLiteral("x(antécédant) = ") + fromUtf8(NumberFormat::signedSpaceText(point->u)) +
        QStringLiteral("   y(image) = ") + fromUtf8(NumberFormat::signedSpaceText(point->y)));
    announce(QStringLiteral("Point lu : ") + spokenPoint(point->u, point->y));
    // A yellow dot five pixels wide, ringed with a thin dark line so that it shows on white too.
    surface.setDrawWidth(kMarkerWidth + 2);
    surface.pset(x, point->surfaceY, colours::darkGrey);
    surface.setDrawWidth(kMarkerWidth);
    surface.pset(x, point->surfaceY, colours::yellow);
    surface.setDrawWidth(width);
}

void GraphWindow::pickBackground() {
    const QColor held = m_chosenColor.isValid() ? m_chosenColor : window().client()->backColor();
    const QColor chosen = program().dialogs().chooseColor(held).value_or(held);
    m_chosenColor = chosen;
    window().setBackColor(chosen);
}

void GraphWindow::plotted(const graphs::PlotNumbers& numbers) {
    const NumberFormat& format = program().numbers();
    m_plotDescription = fromUtf8(graphs::plotDescription(
        numbers, m_plot.scales.has_value(), [&format](double v) { return format.numberText(v); }));
    get(drawing).setAccessibleDescription(m_plotDescription);
    const auto stops = cursorStops();
    m_cursorX = stops ? std::optional<double>(stops->start()) : std::nullopt;
    m_cursorWanted = false;
    updateCursor();
}

std::optional<graphs::ReadCursor> GraphWindow::cursorStops() const {
    if (!m_plot.scales)
        return std::nullopt;
    return graphs::ReadCursor::on(*m_plot.scales, m_plot.widthTwips);
}

void GraphWindow::moveCursor(int direction, bool fine) {
    const auto stops = cursorStops();
    if (!stops || !m_cursorX)
        return;
    m_cursorX = stops->next(*m_cursorX, direction, fine);
    showCursor(true);
    sayCursor();
}

void GraphWindow::moveCursorToEdge(int direction) {
    const auto stops = cursorStops();
    if (!stops || !m_cursorX)
        return;
    m_cursorX = direction < 0 ? stops->first() : stops->last();
    showCursor(true);
    sayCursor();
}

QString GraphWindow::spokenPoint(double u, std::optional<double> y) const {
    const NumberFormat& format = program().numbers();
    QString said = QStringLiteral("x = ") + fromUtf8(format.numberText(u));
    if (y && std::isfinite(*y))
        said += QStringLiteral(" ; y = ") + fromUtf8(format.numberText(*y));
    return said;
}

// Where the cursor stands, said after each move: the abscissa, and the ordinate when the curve has
// a point there.
void GraphWindow::sayCursor() {
    if (!m_cursorX || !m_plot.scales)
        return;
    const auto point = pointAt(*m_cursorX);
    if (point)
        announce(spokenPoint(point->u, point->y));
    else
        announce(spokenPoint((*m_cursorX - m_plot.scales->originX) / m_plot.scales->xScale, std::nullopt));
}

void GraphWindow::readAtCursor() {
    if (!m_cursorX)
        return;
    showCursor(true);
    readPoint(1, 0, *m_cursorX, 0);
}

bool GraphWindow::cursorShown() const {
    return m_marker && m_marker->isVisible();
}

void GraphWindow::showCursor(bool on) {
    m_cursorWanted = on;
    updateCursor();
}

// Draws the cursor where it stands. Its place is said by announcements, not by the drawing's
// name: screen readers take a name that changes at each key for a new control, or drop it.
void GraphWindow::updateCursor() {
    if (!hasControls())
        return;
    DrawingSurface& surface = get(drawing);
    const bool shown = m_cursorWanted && m_cursorX && m_plot.scales && surface.hasFocus();
    if (!shown) {
        if (m_marker)
            m_marker->hide();
        return;
    }
    const auto point = pointAt(*m_cursorX);
    if (m_marker) {
        m_marker->place(*m_cursorX, point ? std::optional<double>(point->surfaceY) : std::nullopt);
        m_marker->show();
    }
}

// The controls outlive this part of the window: their keys and focus must no longer reach it.
GraphWindow::~GraphWindow() {
    if (hasControls())
        KeyboardAccess::releaseAll(&window());
}
