/*
 * Provides the test double and helpers for the UI tests. TestPrompts answers every prompt from
 * fields a test sets beforehand and records the texts, captions and folders it was given.
 * WindowFixture seeds a home in a temporary directory and opens the main window on it. It hands
 * the window a TestPrompts that the window then owns, and keeps a pointer so tests can reach it.
 * The free helpers find and click tree nodes the way a user would, and answer the template chooser
 * once it appears.
 */
#include "uifixture.h"

#include "model/apphome.h"
#include "ui/project/programtree.h"
#include "ui/project/templatechooser.h"

#include <QDialog>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace lumetra::test {

int TestPrompts::runModal(QDialog &dialog)
{
    // With no runner set, the dialog runs modally as in the application.
    if (!modal)
        return UserPrompts::runModal(dialog);
    // A copy: the runner may hand the next dialogs to another one.
    const std::function<int(QDialog &)> run = modal;
    return run(dialog);
}

// The dialog stays open, yet the caller sees it as cancelled because Rejected is returned at once.
int showWithoutBlocking(QDialog &dialog)
{
    dialog.show();
    return int(QDialog::Rejected);
}

bool TestPrompts::question(QWidget *, const QString &text)
{
    shown << text;
    if (onQuestion)
        onQuestion();
    // Answers are used front to back; once the list is empty, every further question gets true.
    return answers.isEmpty() ? true : answers.takeFirst();
}

void TestPrompts::error(QWidget *, const QString &text)
{
    shown << text;
    errors << text;
}

QString TestPrompts::saveProjectFile(QWidget *, const QString &, const QString &name)
{
    ++saveDialogs;
    saveDialogName = name;
    return savePath;
}

int TestPrompts::questionYesNoCancel(QWidget *, const QString &caption, const QString &text)
{
    captions << caption;
    shown << text;
    // Yes is the default once the preset answers run out.
    return threeWayAnswers.isEmpty() ? int(QMessageBox::Yes) : threeWayAnswers.takeFirst();
}

DocumentChoice TestPrompts::openDocumentFile(QWidget *, const QString &folder)
{
    documentDialogFolders << folder;
    return documentOpen;
}

DocumentChoice TestPrompts::saveDocumentFile(QWidget *, const QString &folder)
{
    ++documentSaveDialogs;
    documentDialogFolders << folder;
    return documentSave;
}

WindowFixture::WindowFixture(const std::function<void(const QString &)> &prepare)
{
    m_home = m_dir.path() + QStringLiteral("/home");
    AppHome::seed(m_home);
    // prepare runs after seeding and before the window is built, so the window reads any files it
    // changed.
    if (prepare)
        prepare(m_home);
    m_window = std::make_unique<TMAINForm>(m_home);
    auto prompts = std::make_unique<TestPrompts>();
    // The raw pointer is taken before ownership moves into the window, so prompts() reaches the
    // object the window uses.
    m_prompts = prompts.get();
    m_window->setPrompts(std::move(prompts));
    m_window->show();
    // A window that never gets exposed only logs a warning; the test carries on.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("main window not exposed");
}

// Returns the first node whose column-0 text matches. A non-empty parentCaption also requires a
// matching parent, so top-level nodes never match it. Returns nullptr when nothing matches.
QTreeWidgetItem *node(TMAINForm &window, const QString &caption, const QString &parentCaption)
{
    for (QTreeWidgetItem *item : window.tree()->nodes()) {
        if (item->text(0) != caption)
            continue;
        if (parentCaption.isEmpty() || (item->parent() && item->parent()->text(0) == parentCaption))
            return item;
    }
    return nullptr;
}

void clickNode(TMAINForm &window, QTreeWidgetItem *item)
{
    ProgramTree *tree = window.tree();
    // Scrolling first keeps the item's rectangle inside the viewport, which is the widget that
    // receives the view's mouse events.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

static void answerWhenShown(TemplateChooser *chooser, int templateId, bool ok, int tries)
{
    // Using the chooser as the timer's context drops the callback if the chooser is destroyed
    // first. Starting from tries = 20, visibility is checked up to 21 times before the helper
    // silently gives up.
    QTimer::singleShot(0, chooser, [chooser, templateId, ok, tries] {
        if (!chooser->isVisible()) {
            // Not up yet: look again on the next turn of the event loop.
            if (tries > 0)
                answerWhenShown(chooser, templateId, ok, tries - 1);
            return;
        }
        if (templateId > 0)
            QTest::mousePress(chooser->tile(templateId), Qt::LeftButton);
        // The buttons are found by object name, and a null result is passed on unchecked.
        auto *button =
            chooser->findChild<QPushButton *>(ok ? QStringLiteral("OkButton") : QStringLiteral("CancelButton"));
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

void answerTemplateChooser(TMAINForm &window, int templateId, bool ok)
{
    answerWhenShown(window.templateChooser(), templateId, ok, 20);
}

QStringList childCaptions(QTreeWidgetItem *item)
{
    QStringList captions;
    // A null item yields an empty list.
    for (int i = 0; item && i < item->childCount(); ++i)
        captions << item->child(i)->text(0);
    return captions;
}

} // namespace lumetra::test
