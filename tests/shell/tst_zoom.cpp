// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_program.h"

#include "app/window_catalog.h"
#include "shell/main_menu.h"
#include "shell/rules/zoom.h"
#include "shell/toolkit/drawing_surface.h"
#include "shell/toolkit/form_window.h"
#include "shell/toolkit/mouse_twips.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <cmath>
#include <map>

using namespace ui;

namespace {

// What zoom changes in one control: its place in pixels and its font's size.
struct Look {
    // In pixels and relative to the parent widget, as QWidget::geometry gives it, so a control
    // inside a frame is measured from the frame's inside.
    QRect geometry;
    // The size in points as QFont::pointSizeF reports it, compared at 200 % with a fuzzy
    // comparison and at 100 % exactly.
    double points;
};

// Every control placed in twips, by its path of object names (control arrays repeat no name).
std::map<QString, Look> looks(ui::FormWindow& window) {
    // Keyed by path so two snapshots of one window, or of two windows built apart, line up control
    // by control; a control whose path came up twice would replace the earlier entry.
    std::map<QString, Look> all;
    // findChildren searches the whole tree, so controls inside frames and other containers are
    // measured too; only those twips::isPlaced accepts are kept.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (twips::isPlaced(w)) {
            QString path = w->objectName();
            // Climbs until the window itself, which is left out of the path: a "Command1" inside
            // "Frame1" gives "Frame1/Command1".
            for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
                path = p->objectName() + u'/' + path;
            all[path] = {w->geometry(), w->font().pointSizeF()};
        }
    return all;
}

// One pixel of slack either way: near(41, 40) and near(39, 40) hold, near(42, 40) does not.
bool near(int got, int wanted) {
    return std::abs(got - wanted) <= 1;
}

// The size is passed explicitly because a string_view need not end with a null byte.
QString windowName(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

// Each test builds its own TestProgram, so its windows start at 100 % whatever the test before it
// left.
class TestZoom : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any TestProgram is built.
    void initTestCase() { setUpTestApplication(); }

    // Steps are 25 points between 100 and 300, and a step past either end stays where it is.
    void steps() {
        QCOMPARE(zoom::larger(100), 125);
        QCOMPARE(zoom::larger(275), 300);
        QCOMPARE(zoom::larger(300), 300);
        QCOMPARE(zoom::smaller(300), 275);
        QCOMPARE(zoom::smaller(125), 100);
        QCOMPARE(zoom::smaller(100), 100);
        // Rejected: 260 is between steps, 325 is above the top and 75 below the bottom.
        QVERIFY(zoom::isValid(250) && !zoom::isValid(260) && !zoom::isValid(325) && !zoom::isValid(75));
    }

    // One row per catalogue name, so the test below runs once for each window.
    void everyWindowScalesTogether_data() {
        QTest::addColumn<QString>("name");
        for (std::string_view name : windowNames())
            QTest::newRow(name.data()) << windowName(name);
    }

    // At 200 % every control is twice as large, at twice the place, with a font twice the size;
    // back at 100 % the window is what it was, to the pixel; a window opened at 200 % is the one
    // zoomed to it; at 300 % a window the screen can hold is on the screen.
    void everyWindowScalesTogether() {
        QFETCH(QString, name);
        TestProgram tp;
        Form* form = tp->form(name.toStdString());
        QVERIFY(form);
        form->show();
        // Lets the shown window lay itself out before anything is measured.
        QApplication::processEvents();
        FormWindow& window = form->window();
        const std::map<QString, Look> normal = looks(window);
        const QSize normalClient = window.client()->size();
        // A window with no placed control would pass every loop below without checking anything.
        QVERIFY(!normal.empty());
        // Records each control's place in twips, left and width, to prove at the end that a round
        // of zooms changed only pixels; findChild looks up the last name of the path anywhere
        // under the window.
        const QStringList twipsBefore = [&] {
            QStringList all;
            for (const auto& [path, look] : normal) {
                const QWidget* w = window.findChild<QWidget*>(path.section(u'/', -1));
                all << path + QString::number(twips::placeOf(w).left) + u',' +
                           QString::number(twips::placeOf(w).width);
            }
            return all;
        }();

        tp->setZoom(200);
        QApplication::processEvents();
        QCOMPARE(window.zoomPercent(), 200);
        // Example: a client area 300 wide at 100 % must be 599 to 601 wide at 200 %.
        QVERIFY(near(window.client()->width(), 2 * normalClient.width()));
        QVERIFY(near(window.client()->height(), 2 * normalClient.height()));
        const std::map<QString, Look> doubled = looks(window);
        // Zooming must neither add nor remove placed controls, or the lookups by path below would
        // fail.
        QCOMPARE(doubled.size(), normal.size());
        for (const auto& [path, look] : normal) {
            const Look& big = doubled.at(path);
            const QRect& g = look.geometry;
            QVERIFY2(near(big.geometry.x(), 2 * g.x()) && near(big.geometry.y(), 2 * g.y()) &&
                         near(big.geometry.width(), 2 * g.width()) &&
                         near(big.geometry.height(), 2 * g.height()),
                     qPrintable(path + QStringLiteral(": %1,%2 %3x%4 at 100 %, %5,%6 %7x%8 at 200 %")
                                           .arg(g.x())
                                           .arg(g.y())
                                           .arg(g.width())
                                           .arg(g.height())
                                           .arg(big.geometry.x())
                                           .arg(big.geometry.y())
                                           .arg(big.geometry.width())
                                           .arg(big.geometry.height())));
            // Example: a font of 8.25 points must become 16.5.
            QVERIFY2(qFuzzyCompare(big.points, 2 * look.points), qPrintable(path));
        }

        tp->setZoom(300);
        QApplication::processEvents();
        // With no screen the placement check is skipped.
        if (const QScreen* screen = window.screen()) {
            const QRect avail = screen->availableGeometry();
            const QRect frame = window.frameGeometry();
            // A frame the screen can hold must lie wholly inside the available area; a larger one,
            // say 2400 wide on a 1920-wide area, need only have its top-left corner on it.
            if (frame.width() <= avail.width() && frame.height() <= avail.height())
                QVERIFY2(avail.contains(frame), qPrintable(name));
            else
                QVERIFY2(avail.contains(frame.topLeft()), qPrintable(name));
        }

        tp->setZoom(100);
        QApplication::processEvents();
        const std::map<QString, Look> again = looks(window);
        for (const auto& [path, look] : normal) {
            // Exact equality, with no slack: the pixels at 100 % after 200 % and 300 % must match
            // the first ones.
            QCOMPARE(again.at(path).geometry, look.geometry);
            QCOMPARE(again.at(path).points, look.points);
        }
        QCOMPARE(window.client()->size(), normalClient);
        // To the pixel, as a window just built: the picture taken before zooming may differ from
        // both in a few pixels of text, which Qt draws from caches that zooming has filled.
        QImage freshPicture;
        {
            // Built in its own scope, so this second program and its window are gone once the
            // picture has been copied out as an image.
            TestProgram fresh;
            Form* other = fresh->form(name.toStdString());
            other->show();
            QApplication::processEvents();
            freshPicture = other->window().grab().toImage();
        }
        // Makes the zoomed window active again after the fresh one was shown, since Qt can paint
        // an active window in other colours than an inactive one.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        QCOMPARE(window.grab().toImage(), freshPicture);
        QStringList twipsAfter;
        for (const auto& [path, look] : again) {
            const QWidget* w = window.findChild<QWidget*>(path.section(u'/', -1));
            twipsAfter << path + QString::number(twips::placeOf(w).left) + u',' +
                              QString::number(twips::placeOf(w).width);
        }
        QCOMPARE(twipsAfter, twipsBefore);

        // A window built at 200 % from the start is the one zoomed to it.
        {
            // Checks against the pixels reached by zooming, exactly, so a window reaches the same
            // layout whether it opens at 200 % or is zoomed to it.
            TestProgram later;
            later->setZoom(200);
            Form* other = later->form(name.toStdString());
            other->show();
            QApplication::processEvents();
            const std::map<QString, Look> built = looks(other->window());
            for (const auto& [path, look] : doubled) {
                QVERIFY2(built.at(path).geometry == look.geometry, qPrintable(path));
                QCOMPARE(built.at(path).points, look.points);
            }
        }
    }

    // The menu's entries step the zoom of every window, within 100 and 300.
    void menuSteps() {
        TestProgram tp;
        auto& menu = tp->get<MainMenu>();
        menu.show();
        Form* sieve = tp->form("b_Prem_crible");
        sieve->show();
        // The actions are found by object name; their French texts, their order in the menu and
        // their shortcuts are checked before they are used.
        auto* in = control<QAction>(menu, "zoomIn");
        auto* out = control<QAction>(menu, "zoomOut");
        auto* normal = control<QAction>(menu, "zoomReset");
        QCOMPARE(in->text(), QStringLiteral("Agrandir"));
        QCOMPARE(out->text(), QStringLiteral("Réduire"));
        QCOMPARE(normal->text(), QStringLiteral("Taille normale"));
        auto* view = control<QMenu>(menu, "mnuAffichage");
        QCOMPARE(view->title(), QStringLiteral("Affichage"));
        QCOMPARE(view->actions(), (QList<QAction*>{in, out, normal}));
        QCOMPARE(in->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(out->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(normal->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

        // Seven presses step 100 to 125, 150 and on to 300, and the main menu and the open window
        // follow each step.
        for (int wanted = 125; wanted <= 300; wanted += 25) {
            in->trigger();
            QCOMPARE(tp->zoomPercent(), wanted);
            QCOMPARE(sieve->window().zoomPercent(), wanted);
            QCOMPARE(menu.window().zoomPercent(), wanted);
        }
        // At 300 a further step in stays at 300; at 100 a step out stays at 100.
        in->trigger();
        QCOMPARE(tp->zoomPercent(), 300);
        out->trigger();
        QCOMPARE(tp->zoomPercent(), 275);
        normal->trigger();
        QCOMPARE(tp->zoomPercent(), 100);
        out->trigger();
        QCOMPARE(tp->zoomPercent(), 100);
        QCOMPARE(sieve->window().zoomPercent(), 100);
        // A window built afterwards opens at the zoom of the others.
        in->trigger();
        // Built only after the zoom went to 125, so it has to take up the current zoom when it
        // opens.
        Form* check = tp->form("b_Prem_verif");
        check->show();
        QCOMPARE(check->window().zoomPercent(), 125);
    }

    // The keys work from whichever window has the keyboard, the main menu's or another.
    void keysFromAnyWindow_data() {
        QTest::addColumn<QString>("window");
        // A work window, a window with a drawing surface and the main menu, so the shortcuts must
        // reach every kind.
        QTest::newRow("the sieve") << QStringLiteral("b_Prem_crible");
        QTest::newRow("the graph") << QStringLiteral("Form1");
        QTest::newRow("the main menu") << QStringLiteral("aa_Mainform");
    }

    void keysFromAnyWindow() {
        QFETCH(QString, window);
        TestProgram tp;
        tp->get<MainMenu>().show();
        Form* form = tp->form(window.toStdString());
        QVERIFY(form);
        form->show();
        QWidget& w = form->window();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The keys go to the widget that has the focus, or to the window if none has it, as a
        // user's key press would.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int zoom;
        };
        // Ctrl+= zooms in as well, and so do the keypad keys; traced from 100: 125, 150, 175, then
        // back 150, 125, and Ctrl+0 gives 100.
        const Press presses[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 125},
            {Qt::Key_Equal, Qt::ControlModifier, 150},
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
            {Qt::Key_Minus, Qt::ControlModifier, 150},
            {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 125},
            {Qt::Key_0, Qt::ControlModifier, 100},
        };
        for (const Press& p : presses) {
            QTest::keyClick(target, p.key, p.modifiers);
            QCOMPARE(tp->zoomPercent(), p.zoom);
            QCOMPARE(form->window().zoomPercent(), p.zoom);
            QCOMPARE(tp->get<MainMenu>().window().zoomPercent(), p.zoom);
        }
    }

    void scrollBarsGrow() {
        TestProgram tp;
        Form* python = tp->form("Frm_Python");
        python->show();
        auto* list = control<QWidget>(*python, "List1");
        // Asked of the list's own style with the list passed in, so the measure can depend on the
        // list's zoom.
        const int normal = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
        tp->setZoom(300);
        // Exactly three times, with no slack: a width of 16 at 100 % must be 48 at 300 %.
        QCOMPARE(list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list), 3 * normal);
    }

    // A combo box's drop-down part and its arrow grow with the zoom: the arrow, drawn dark on a
    // light button, spans three times the columns at 300 %.
    void comboArrowsGrow() {
        TestProgram tp;
        Form* draws = tp->form("d_Proba_alea");
        draws->show();
        auto* combo = control<QComboBox>(*draws, "Combo1");
        // Gives the width of the arrow part as the style reports it, and the number of its columns
        // holding at least one pixel darker than mid-grey in the combo's picture; the contains
        // check keeps pixel reads inside the picture.
        const auto arrow = [&] {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.subControls = QStyle::SC_All;
            const QRect part =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
            const QImage picture = combo->grab().toImage();
            int columns = 0;
            for (int x = part.left(); x <= part.right(); ++x) {
                bool dark = false;
                for (int y = part.top(); y <= part.bottom() && !dark; ++y)
                    dark = picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) < 128;
                columns += dark;
            }
            return std::pair{part.width(), columns};
        };
        const auto [normalPart, normalArrow] = arrow();
        // Without a dark column at 100 % the ratio checked below would prove nothing.
        QVERIFY2(normalArrow > 0, qPrintable(QString::number(normalPart)));
        tp->setZoom(300);
        const auto [zoomedPart, zoomedArrow] = arrow();
        // Three pixels of slack for rounding: a part 17 wide at 100 % must be at least 48 at 300
        // %.
        QVERIFY2(zoomedPart >= 3 * normalPart - 3,
                 qPrintable(QStringLiteral("%1 %2").arg(zoomedPart).arg(normalPart)));
        QVERIFY2(zoomedArrow >= 3 * normalArrow - 3,
                 qPrintable(QStringLiteral("%1 %2").arg(zoomedArrow).arg(normalArrow)));
    }

    void theCommandLineZoomOpensTheWindows() {
        TestProgram tp;
        // On a fresh program, so the main menu is built at 250 % rather than zoomed to it.
        tp->setZoom(250);
        QCOMPARE(tp->get<MainMenu>().window().zoomPercent(), 250);
        // An off-step value leaves the zoom unchanged.
        tp->setZoom(260); // off the steps: kept as it was
        QCOMPARE(tp->zoomPercent(), 250);
    }

    // The pointer's place and the dots of a drawing are in twips at every zoom; the dots are
    // drawn again, at their size for the zoom, when it changes.
    void drawingsKeepTheirTwips() {
        TestProgram tp;
        Form* graph = tp->form("Form1");
        graph->show();
        auto* surface = dynamic_cast<DrawingSurface*>(graph->window().control(QStringLiteral("Picture1")));
        QVERIFY(surface);
        surface->cls();
        surface->setDrawWidth(2);
        // 15 twips to a pixel at 100 %: 600 / 15 = 40 and 900 / 15 = 60.
        surface->pset(600, 900, Qt::red); // 40, 60 pixels at 100 %
        QCOMPARE(surface->image().pixelColor(40, 60), QColor(Qt::red));
        double seenX = -1;
        double seenY = -1;
        connect(&surface->mouse(), &MouseTwips::mouseDown, this, [&](int, int, double x, double y) {
            seenX = x;
            seenY = y;
        });
        // Includes 125 %, where places are not whole multiples: the dot is then at 50, 75.
        for (int zoom : {200, 125, 300, 100}) {
            tp->setZoom(zoom);
            const double scale = zoom / 100.0;
            const QPoint at(int(40 * scale), int(60 * scale));
            QCOMPARE(surface->image().pixelColor(at), QColor(Qt::red));
            // Read back through twips, the dot is found at the same place whatever the zoom.
            QCOMPARE(surface->point(600, 900), QColor(Qt::red));
            // Two pixels of the layout are two at each scale.
            const int side = int(std::lround(2 * scale));
            QCOMPARE(surface->image().pixelColor(at + QPoint(side, side)), QColor(Qt::white));
            // Example at 125 %: a click at 50, 25 pixels divides back to 40, 20 at 100 %, that is
            // 600, 300 twips.
            QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(int(40 * scale), int(20 * scale)));
            QCOMPARE(seenX, 600.0);
            QCOMPARE(seenY, 300.0);
        }
    }
};

// QTEST_MAIN builds the application object and runs every private slot, initTestCase first.
QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
