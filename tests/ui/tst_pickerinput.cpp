/*
 * Qt Test cases that build one of five windows over a fresh Workspace, find a named date/time
 * picker or combo box in it, and check how it reacts to real mouse and key input. makeWindow turns
 * the window column of each data row into a widget. Each test shows that widget and waits until it
 * is exposed before it looks up children, because pixel positions inside a line edit depend on the
 * laid-out size. The picker test clicks once on a chosen character and then types digits,
 * expecting only the section under the click to take them. The list test opens a combo box popup
 * and counts the rows that fit in it.
 */
#include "model/workspace.h"
#include "ui/link/controlcontext.h"
#include "ui/link/tflight.h"
#include "ui/link/tfseltime.h"
#include "ui/link/tfsettimer.h"
#include "ui/project/schedulepanel.h"
#include "ui/project/zonepropertiespanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace lumetra;

namespace {

// Stored as a plain int in each data row and cast back with Window(window) before makeWindow is
// called.
enum Window { Schedule, Timer, Brightness, UsbClock, ZoneProperties };

// Schedule and ZoneProperties panels take the Workspace directly, Timer and Brightness take a
// ControlContext whose workspace points at it, and UsbClock takes nothing. A value outside the
// enum falls through to nullptr.
std::unique_ptr<QWidget> makeWindow(Window which, Workspace &ws)
{
    ControlContext context;
    context.workspace = &ws;
    switch (which) {
    case Schedule:
        return std::make_unique<SchedulePanel>(ws);
    case Timer:
        return std::make_unique<TFSETTIMER>(context);
    case Brightness:
        return std::make_unique<TFLight>(context);
    case UsbClock:
        return std::make_unique<TF_seltime>();
    case ZoneProperties:
        return std::make_unique<ZonePropertiesPanel>(ws);
    }
    return nullptr;
}

} // namespace

class TestPickerInput : public QObject
{
    Q_OBJECT

private slots:
    void digitsTypedAfterOneClick_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<int>("at"); // the character clicked
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The two date rows agree on a starting date of 2009-05-05: typing 17 at caret 8 replaces
        // only the day, and typing 2012 at caret 1 replaces only the year.
        QTest::newRow("schedule: start date, day") << int(Schedule) << "disp_startdate" << 8 << "17"
                                                   << "2009-05-17";
        QTest::newRow("schedule: start date, year") << int(Schedule) << "disp_startdate" << 1 << "2012"
                                                    << "2012-05-05";
        QTest::newRow("schedule: start time 1, hour") << int(Schedule) << "sj1ks" << 0 << "07"
                                                      << "07:00:00";
        QTest::newRow("timer: power on, minute") << int(Timer) << "DateTimePicker2" << 3 << "45"
                                                 << "00:45:00";
        QTest::newRow("brightness: day time, hour") << int(Brightness) << "DateTimePicker1" << 1 << "19"
                                                    << "19:00:00";
        // The test presets this picker to 16:00:00, so caret 7 sits in the seconds and only they
        // become 30.
        QTest::newRow("USB clock: second") << int(UsbClock) << "DateTimePicker2" << 7 << "30"
                                           << "16:00:30";
    }
    void digitsTypedAfterOneClick()
    {
        QFETCH(int, window);
        QFETCH(QString, picker);
        QFETCH(int, at);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Workspace ws;
        const std::unique_ptr<QWidget> top = makeWindow(Window(window), ws);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        auto *edit = top->findChild<QDateTimeEdit *>(picker);
        QVERIFY(edit);
        // Enabled explicitly, since a disabled widget receives no mouse or key input.
        edit->setEnabled(true);
        // Every window except Schedule is reset (UsbClock to 16:00, the others to midnight) so the
        // expected text does not depend on what the window loaded; Schedule keeps its own values.
        if (window == UsbClock)
            edit->setTime(QTime(16, 0, 0));
        else if (window != Schedule)
            edit->setTime(QTime(0, 0, 0));
        // The QLineEdit inside the QDateTimeEdit is what maps pixels to character positions.
        auto *text = edit->findChild<QLineEdit *>();
        // The first point that puts the caret there.
        QPoint point(0, text->height() / 2);
        // Scans left to right along the vertical middle for the first x whose caret position
        // equals at. If none is found before the right edge, the QVERIFY below fails the row
        // instead of clicking outside the text.
        while (point.x() < text->width() && text->cursorPositionAt(point) != at)
            point.rx()++;
        QVERIFY(point.x() < text->width());
        // The caret is parked at 0 first, so the click itself must be what moves it onto the
        // section under test.
        text->setCursorPosition(0);
        QTest::mouseClick(text, Qt::LeftButton, {}, point);
        // Keys go to the QDateTimeEdit, which applies them to the section holding the caret.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
    }

    void longListsScroll_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("entries");
        QTest::newRow("brightness levels") << int(Brightness) << "ComboBox18" << 200;
        QTest::newRow("animation speeds") << int(ZoneProperties) << "ComboBox5" << 40;
    }
    // The row count is measured between the first and last viewport pixels. It must be 19 to 21,
    // so one partly shown row at either end is tolerated, and the remaining entries must be
    // reachable through the vertical scroll bar.
    void longListsScroll()
    {
        QFETCH(int, window);
        QFETCH(QString, list);
        QFETCH(int, entries);
        Workspace ws;
        const std::unique_ptr<QWidget> top = makeWindow(Window(window), ws);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        auto *box = top->findChild<QComboBox *>(list);
        QVERIFY(box);
        QCOMPARE(box->count(), entries);
        box->showPopup();
        QAbstractItemView *view = box->view();
        QTRY_VERIFY(view->isVisible());
        // Rows are hit 1 pixel below the top and 2 above the bottom; for rows 0 to 19 the count is
        // 19 - 0 + 1 = 20.
        const int first = view->indexAt(QPoint(1, 1)).row();
        const int last = view->indexAt(QPoint(1, view->viewport()->height() - 2)).row();
        QVERIFY2(last - first + 1 >= 19 && last - first + 1 <= 21, qPrintable(QString::number(last - first + 1)));
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        box->hidePopup();
    }
};

QTEST_MAIN(TestPickerInput)
#include "tst_pickerinput.moc"
