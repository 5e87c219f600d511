/*
 * Checks that, once UiLanguage::apply() has run, the date picker's calendar, the colour dialog and
 * the message box show the expected Chinese texts and no English words, and that switching to
 * English and back swaps both Qt's translations and the default locale. Each check gathers the
 * visible texts with shownTexts and passes them through englishWords. initTestCase must run first:
 * it skips the whole test when Qt's zh_CN translation file is missing, and otherwise applies the
 * language the other slots rely on.
 */
#include "showntexts.h"
#include "uifixture.h"

#include "model/uilanguage.h"
#include "project/treecaptions.h"
#include "ui/app/userprompts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Returns each run of two or more ASCII letters, tagged with the text it came from, so an empty
// list means nothing English-looking was shown; single letters pass, so the "&B" shortcut in
// "基本颜色(&B)" is not flagged.
QStringList englishWords(const QStringList &texts)
{
    // Static so the pattern is compiled once for all calls.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (const QString &text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();)
            found << it.next().captured() + QStringLiteral(" in \"") + text + QLatin1Char('"');
    return found;
}

// Runs open, which blocks in a modal loop, and takes the texts of the
// modal window it brings up before closing it.
QStringList textsOfModal(const std::function<void()> &open)
{
    QStringList texts;
    // A zero timer fires only once an event loop runs, which here is the modal loop started by
    // open(); texts can be captured by reference because open() blocks until the dialog closes. If
    // no modal window is up when the timer fires, texts stays empty.
    QTimer::singleShot(0, [&texts] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        texts = shownTexts(modal);
        // Rejecting ends the modal loop, which lets open() return.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
    });
    open();
    return texts;
}

} // namespace

class TestUiLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_zh_CN.qm")))
            QSKIP("Qt's Chinese translations are not installed (scripts/setup installs them)");
        // apply() with no argument installs the Chinese texts, as languageIsReplaced confirms.
        QVERIFY(UiLanguage::apply());
    }

    void calendarOfTheDatePicker()
    {
        WindowFixture f;
        clickNode(f.window(), node(f.window(), programCaption(3)));
        auto *timed = f.window().findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
        auto *date = f.window().findChild<QDateEdit *>(QStringLiteral("disp_startdate"));
        QVERIFY(timed && date);
        // Click only when unticked, since a click toggles and would otherwise switch the date
        // field off; the date edit is enabled only while the box is ticked.
        if (!timed->isChecked())
            timed->click();
        QVERIFY(date->isEnabled());
        // A fixed date makes the calendar open on a known month, so the month-name check below
        // does not depend on today's date.
        date->setDate(QDate(2009, 5, 5));
        // The arrow at the right end drops the calendar down.
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 8, date->height() / 2));
        QCalendarWidget *calendar = date->calendarWidget();
        // The popup appears asynchronously, so the check is polled rather than made once.
        QTRY_VERIFY(calendar->isVisible());
        const QStringList texts = shownTexts(calendar->window());
        QVERIFY2(texts.contains(QStringLiteral("五月")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("周一")), qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(englishWords(texts), QStringList());
        calendar->window()->close();
    }

    // Row value 0 opens the colour dialog and 1 opens a message box; see the switch in
    // standardDialogs.
    void standardDialogs_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("shown"); // a text the dialog must show
        QTest::newRow("colour dialog") << 0 << QStringLiteral("基本颜色(&B)");
        QTest::newRow("message box") << 1 << QStringLiteral("确定");
    }
    void standardDialogs()
    {
        QFETCH(int, dialog);
        QFETCH(QString, shown);
        // A plain UserPrompts is used rather than TestPrompts, so the real Qt dialogs come up and
        // textsOfModal can read and close them.
        const QStringList texts = textsOfModal([dialog] {
            if (dialog == 0)
                UserPrompts().chooseColour(nullptr, Qt::red);
            else
                UserPrompts().notice(nullptr, QStringLiteral("信息提示"), QStringLiteral("通讯测试,通讯正常。"));
        });
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(englishWords(texts), QStringList());
    }

    void languageIsReplaced()
    {
        // Switching to English must replace, not add to, the Chinese translators and the default
        // locale, so both the translated text and QLocale()'s month name are checked each way.
        QVERIFY(UiLanguage::apply(Language::English));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(QLocale().monthName(5), QStringLiteral("May"));
        QVERIFY(UiLanguage::apply());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
        QCOMPARE(QLocale().monthName(5), QStringLiteral("五月"));
    }
};

QTEST_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
