// SPDX-FileCopyrightText: 2026 Niveau Seconde developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_program.h"

#include "shell/toolkit/accessibility.h"
#include "shell/toolkit/controls.h"
#include "shell/toolkit/decorations.h"
#include "shell/toolkit/description.h"
#include "shell/toolkit/drawing_surface.h"
#include "shell/toolkit/list_box.h"
#include "shell/toolkit/mouse_twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTextBlock>

using namespace ui;

namespace {
// A window with one check box, counting the changes its handler sees.
struct CheckProbe : HandlerTarget {
    // Counts the calls the check box row's handler makes; the test expects 1 after Space, then 3
    // once Alt+L and a setChecked() from code have also run it.
    int changes = 0;
    void changed() { ++changes; }
};
// The name given here is the object name the test finds the built widget by, through findChild().
const Ref<CheckBox> kCheck{"Check1"};
// The ampersand before "l" makes Alt+L the access key, and the accessible name drops it; the rect
// is in twips, so its 2700 width comes back as the "Width" property, not as pixels.
const ControlRow kCheckRows[] = {{.control = kCheck,
                                  .caption = "Échelle &logarithmique",
                                  .rect = {120, 120, 2700, 300},
                                  .handler = call(&CheckProbe::changed)}};
// Sizes are in twips like the control rows; the controls field refers to kCheckRows, which the
// window is built from.
const WindowDescription kCheckWindow{.name = "checkProbe",
                                     .title = "Case",
                                     .border = FormWindow::Border::FixedSingle,
                                     .width = 3000,
                                     .height = 600,
                                     .controls = kCheckRows};
} // namespace

class TestToolkit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setUpTestApplication(); }

    // A check box built from its row: named, placed in twips, ticked by Space and by its access
    // key, its handler run at each change (also by code), said by its caption and its state, and
    // grown with its window's zoom, its square too.
    void checkBoxFromItsRow() {
        CheckProbe probe;
        // The probe is declared before the window, so the window, which calls the probe's handler,
        // is destroyed first.
        std::unique_ptr<FormWindow> window(build(probe, kCheckWindow));
        auto* box = window->findChild<CheckBox*>(QStringLiteral("Check1"));
        QVERIFY(box);
        QCOMPARE(box->property("Width").toInt(), 2700);
        QCOMPARE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        window->show();
        window->activateWindow();
        // Key clicks reach the focused box and the window's access keys only once the window is
        // active, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(probe.changes, 1);
        QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
        // QTRY_VERIFY polls because the box unticks only after the press animation, not at once.
        QTRY_VERIFY(!box->isChecked()); // after the short press animation
        box->setChecked(true);
        QCOMPARE(probe.changes, 3);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(said->role(), QAccessible::CheckBox);
        QCOMPARE(said->text(QAccessible::Name), QStringLiteral("Échelle logarithmique"));
        QVERIFY(said->state().checkable && said->state().checked);

        // Reads the size of the box's indicator square from its current style with an option taken
        // from the box, so it can be compared before and after the zoom.
        const auto square = [box] {
            QStyleOptionButton option;
            option.initFrom(box);
            return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).size();
        };
        const QSize normal = square();
        // At normal zoom 2700 twips is 180 pixels, 15 twips to a pixel as the other tests show; at
        // 200 it doubles to 360, and the square doubles too.
        window->setZoom(200);
        QCOMPARE(box->width(), 360);
        QCOMPARE(square(), normal * 2);
        // The grown box is at least as wide as its size hint, so the zoomed caption still fits.
        QVERIFY(box->sizeHint().width() <= box->width());
    }

    void labelsKeepRunsOfBlanksAndMarkup() {
        QWidget host;
        // Plain text format keeps the tags literal and the runs of blanks; its 3000 twips come out
        // as 200 pixels.
        Label label(&host, {QStringLiteral("Label1"), QStringLiteral("a  <b>x</b>   b"), {0, 0, 3000, 300}});
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.caption(), QStringLiteral("a  <b>x</b>   b"));
        QCOMPARE(label.property("Width").toInt(), 3000);
        QCOMPARE(label.width(), 200);
    }

    void listBoxAppendsInBatchesAndSelectsTheLast() {
        QWidget host;
        ListBox list(&host, QStringLiteral("List1"), {0, 0, 3000, 3000});
        host.show();
        // Selecting the last line after each addition is what a log that follows its newest line
        // does; the screen does not yet see these.
        for (int i = 0; i < 40000; ++i) {
            list.addItem(QString::number(i));
            list.selectLast();
        }
        QCOMPARE(list.count(), 40000);
        QCOMPARE(list.item(32768), QStringLiteral("32768"));
        QCOMPARE(list.listIndex(), 39999);
        // Additions are held and reach the view only once the event loop runs, which qWait(1) lets
        // happen; meanwhile count() and listIndex() are already up to date.
        QCOMPARE(list.shownCount(), 0); // not yet shown
        QTest::qWait(1);
        QCOMPARE(list.shownCount(), 40000);
        QCOMPARE(list.shownSelection(), 39999);
        // The newest line is in view, at the bottom.
        const int lastInView = list.rowAt(QPoint(5, list.viewport()->height() - 1));
        // The bottom pixel may lie in the last row or just below it (-1), so either is accepted;
        // the two checks after it show the last row is wholly in view.
        QVERIFY2(lastInView == 39999 || lastInView == -1, qPrintable(QString::number(lastInView)));
        QCOMPARE(list.rowAt(list.rowRect(39999).center()), 39999);
        QVERIFY(list.viewport()->rect().contains(list.rowRect(39999)));
        // The 40000 short lines must take under 16 bytes each on average in the list's own store.
        QVERIFY(list.ownLines().bytesUsed() < 40000 * 16);
        QCOMPARE(list.item(39999), QStringLiteral("39999"));
        list.clear();
        QCOMPARE(list.count(), 0);
        // -1 stands for no selection once the list is empty.
        QCOMPARE(list.listIndex(), -1);
        list.addItem(QStringLiteral("é"));
        QCOMPARE(list.item(0), QStringLiteral("é"));
    }

    void listBoxTakesTheKeyboardTheMouseAndScreenReaders() {
        QWidget host;
        ListBox list(&host, QStringLiteral("List1"), {0, 0, 3000, 1500});
        host.show();
        for (int i = 0; i < 100; ++i)
            list.addItem(QStringLiteral("ligne %1").arg(i));
        list.selectLast();
        QTRY_COMPARE(list.shownSelection(), 99);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Up);
        QCOMPARE(list.listIndex(), 98);
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(list.listIndex(), 0);
        QCOMPARE(list.topRow(), 0);
        QTest::keyClick(&list, Qt::Key_PageDown);
        // How far PageDown goes depends on the viewport's height, so only a move past the next
        // line is checked.
        QVERIFY(list.listIndex() > 1);
        QTest::keyClick(&list, Qt::Key_End);
        QCOMPARE(list.listIndex(), 99);
        QVERIFY(list.viewport()->rect().contains(list.rowRect(99)));
        // A click picks the line under the pointer; a click below the lines picks nothing.
        const int second = list.topRow() + 1;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.rowRect(second).center());
        QCOMPARE(list.listIndex(), second);

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::List);
        // One accessible child per line: 100 lines give children 0 to 99, child(100) is null, and
        // after clear() there are none.
        QCOMPARE(a->childCount(), 100);
        QAccessibleInterface* row = a->child(second);
        QVERIFY(row);
        QCOMPARE(row->role(), QAccessible::ListItem);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("ligne %1").arg(second));
        QVERIFY(row->state().selected);
        QCOMPARE(a->indexOfChild(row), second);
        QCOMPARE(row->parent(), a);
        QVERIFY(!a->child(0)->state().selected);
        QCOMPARE(a->child(100), nullptr);
        list.clear();
        QCOMPARE(a->childCount(), 0);
        QCOMPARE(a->child(0), nullptr);
    }

    // A list box shows a model's lines as they grow and go, and can follow the last one.
    void listBoxShowsTheLinesOfASource() {
        struct Squares : LinesSource {
            int n = 0;
            int count() const override { return n; }
            // The product is taken in 64 bits: row 999999 gives 999998000001, beyond the int
            // range.
            QString at(int row) const override { return QString::number(qint64(row) * row); }
        };
        QWidget host;
        ListBox list(&host, QStringLiteral("List1"), {0, 0, 3000, 3000});
        host.show();
        list.addItem(QStringLiteral("propre ligne"));
        auto owned = std::make_unique<Squares>();
        Squares& squares = *owned;
        squares.n = 3;
        // Set before showLines() so the source's last line is selected when it appears: row 2,
        // shown as "4".
        list.followEnd();
        list.showLines(std::move(owned));
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.item(2), QStringLiteral("4"));
        QTRY_COMPARE(list.shownCount(), 3);
        QCOMPARE(list.shownSelection(), 2);
        // Lines added to the source reach the screen once the list is told, the last selected.
        squares.n = 1'000'000;
        QCOMPARE(list.listIndex(), 999'999);
        QCOMPARE(list.shownCount(), 3);
        list.linesAdded();
        QTRY_COMPARE(list.shownCount(), 1'000'000);
        QCOMPARE(list.shownSelection(), 999'999);
        QVERIFY(list.viewport()->rect().contains(list.rowRect(999'999)));
        QCOMPARE(QAccessible::queryAccessibleInterface(&list)->child(999'999)->text(QAccessible::Name),
                 QStringLiteral("999998000001"));
        // The pupil's pick holds until more lines come.
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Home);
        QCOMPARE(list.listIndex(), 0);
        squares.n = 0;
        // The source is emptied first, then the list is told; the shown lines, the selection and
        // the accessible children all go to none.
        list.linesCleared();
        QCOMPARE(list.shownCount(), 0);
        QCOMPARE(list.listIndex(), -1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&list)->childCount(), 0);
        // The list's own lines were kept apart all along.
        list.showLines(nullptr);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0), QStringLiteral("propre ligne"));
    }

    void drawingSurfaceSetsDotsInTwips() {
        QWidget host;
        // 1500 twips square is 100 pixels; pset(150, 300) sets the pixel at (10, 20).
        DrawingSurface s(&host, QStringLiteral("Picture1"), {0, 0, 1500, 1500});
        s.setBackColor(Qt::white);
        s.pset(150, 300, Qt::red);
        QCOMPARE(s.point(150, 300), QColor(Qt::red));
        QCOMPARE(s.point(300, 300), QColor(Qt::white));
        s.setDrawWidth(3);
        s.pset(750, 750, Qt::blue);
        // With a draw width of 3 the dot spreads one pixel, 15 twips, each way, so the
        // neighbouring point is blue too.
        QCOMPARE(s.point(750 - 15, 750 + 15), QColor(Qt::blue));
        // Coordinates far off the surface or NaN draw nothing, and cls() then brings back the back
        // colour everywhere.
        s.pset(1e300, -5, Qt::blue); // off the surface: nothing
        s.pset(std::nan(""), 0, Qt::blue);
        s.cls();
        QCOMPARE(s.point(150, 300), QColor(Qt::white));
    }

    void mouseReportsTwips() {
        QWidget host;
        DrawingSurface s(&host, QStringLiteral("Picture1"), {0, 0, 3000, 3000});
        host.show();
        // The spies watch the surface's MouseTwips object, not the surface itself.
        QSignalSpy down(&s.mouse(), &MouseTwips::mouseDown);
        QSignalSpy click(&s.mouse(), &MouseTwips::click);
        QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(down.count(), 1);
        // Argument 0 is 1 for the left button; arguments 2 and 3 turn the pixel point (10, 20)
        // into 150 and 300 twips.
        QCOMPARE(down[0][0].toInt(), 1);
        QCOMPARE(down[0][2].toDouble(), 150.0);
        QCOMPARE(down[0][3].toDouble(), 300.0);
        QCOMPARE(click.count(), 1);
    }

    void decorationsMoveInTwips() {
        QWidget host;
        Line line(&host, QStringLiteral("Line9"), 0, 0, 100, 100);
        // Set through the property system by name, as code driving the window by property names
        // would; x1() reads it back unchanged.
        line.setProperty("X1", 1500);
        QCOMPARE(line.x1(), 1500);
        QCOMPARE(host.findChild<Line*>(QStringLiteral("Line9")), &line);
    }

    // A text box keeps the beginning of a text longer than any number, however the text comes.
    void textBoxKeepsTheBeginningOfALongText() {
        QWidget host;
        TextBox box(&host, QStringLiteral("Text1"), {0, 0, 3000, 300});
        host.show();
        QSignalSpy changes(&box, &QLineEdit::textChanged);
        // "12" and ten million threes, far longer than kMaxLength, so only a prefix can be kept.
        const QString huge = QStringLiteral("12") + QString(10'000'000, QLatin1Char('3'));

        box.setText(huge);
        QCOMPARE(box.text().size(), TextBox::kMaxLength);
        QVERIFY(huge.startsWith(box.text()));
        // The cut text is set in one step, so a single textChanged is seen.
        QCOMPARE(changes.size(), 1);

        box.clear();
        QGuiApplication::clipboard()->setText(huge);
        // Pasting from the clipboard is cut to the same prefix.
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text().size(), TextBox::kMaxLength);
        QVERIFY(huge.startsWith(box.text()));

        // A full box refuses the typed character instead of pushing text out.
        QTest::keyClick(&box, Qt::Key_9);
        QCOMPARE(box.text().size(), TextBox::kMaxLength);
        QVERIFY(!box.text().contains(u'9'));
    }

    void multiLineBoxKeepsTheCursorAtTheEnd() {
        // The last argument false makes the box editable; typing "d" after setText() lands at the
        // end, so the cursor is left there.
        MultiLineTextBox box(nullptr, QStringLiteral("Text1"), {0, 0, 3000, 1500}, {}, false);
        box.setText(QStringLiteral("abc"));
        QTest::keyClicks(&box, QStringLiteral("d"));
        QCOMPARE(box.text(), QStringLiteral("abcd"));
    }

    // A window's announcer shows (which screen readers present) only once it has something to say:
    // a window that opens is not heard as an empty notification.
    void announcerShowsOnlyWithAPhrase() {
        QWidget top;
        top.show();
        // Fetched while the window is shown; the hide and show after it must not bring the
        // announcer up empty.
        Announcer* announcer = announcerOf(&top);
        top.hide();
        top.show();
        QVERIFY(announcer->isHidden());
        announcer->say(QStringLiteral("Le nombre est premier"));
        // The phrase is shown only after flush(); say() alone is followed at once by the
        // visibility check.
        announcer->flush();
        QVERIFY(announcer->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                 QStringLiteral("Le nombre est premier"));
    }

    // A text to read starts at its top and the arrows move its caret line by line, which screen
    // readers follow; Tab still leaves it.
    void readOnlyMultiLineBoxIsWalkedByCaret() {
        // The last argument true makes this box read-only, and unlike the editable one its caret
        // starts at 0.
        MultiLineTextBox box(nullptr, QStringLiteral("Text1"), {0, 0, 3000, 1500}, {}, true);
        box.setText(QStringLiteral("premier\ndeuxième\ntroisième"));
        QCOMPARE(box.textCursor().position(), 0);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.textCursor().blockNumber(), 1);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.textCursor().block().text(), QStringLiteral("troisième"));
        QCOMPARE(box.text(), QStringLiteral("premier\ndeuxième\ntroisième"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
        // The accessible caret matches the widget's, which is what lets screen readers follow the
        // arrow keys.
        QCOMPARE(a->textInterface()->cursorPosition(), box.textCursor().position());
        // Tab moves focus on instead of being typed into the text.
        QVERIFY(box.tabChangesFocus());
    }

    // The program's style reads its standard icons when they are first drawn; they are the
    // platform style's own, for a menu bar's overflow button as for Qt's message boxes.
    void standardIconsAreThePlatformStyles_data() {
        // The pixmap is stored as an int column and cast back to QStyle::StandardPixmap in the
        // test.
        QTest::addColumn<int>("icon");
        QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("critical message") << int(QStyle::SP_MessageBoxCritical);
    }
    void standardIconsAreThePlatformStyles() {
        QFETCH(int, icon);
        const auto which = QStyle::StandardPixmap(icon);
        // The application's style must be a QProxyStyle; its baseStyle() gives the icons to
        // compare with.
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QMenuBar bar;
        const QIcon lazy = style->standardIcon(which, nullptr, &bar);
        const QIcon direct = style->baseStyle()->standardIcon(which, nullptr, &bar);
        QVERIFY(!direct.isNull());
        QVERIFY(!lazy.isNull());
        QCOMPARE(lazy.availableSizes(), direct.availableSizes());
        // Equal sizes and equal pixels at 32 show the proxy's icon is the base style's own, not
        // one of its own drawing.
        QCOMPARE(lazy.pixmap(32).toImage(), direct.pixmap(32).toImage());
    }
};

// QTEST_MAIN creates a QApplication, which these widget tests need, unlike the QTEST_APPLESS_MAIN
// placement tests.
QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
