#pragma once

#include "ui/app/tmainform.h"
#include "ui/app/userprompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QTreeWidgetItem;

namespace lumetra::test {

// Answers every box and dialog and keeps what was shown.
class TestPrompts : public UserPrompts
{
public:
    QStringList shown;      // every message text, in order
    QStringList errors;     // the error boxes among them
    QStringList captions;   // the captions of the boxes that have their own
    QStringList details;    // the detail texts of the boxes that have one
    QList<bool> answers;    // answers to the questions in turn; Yes when none is left
    QString openPath;       // the file the open dialog returns ("" = Cancel)
    QString savePath;       // the file the save dialog returns
    QString saveDialogName; // the name the save dialog was opened on
    int saveDialogs = 0;
    QString textPath;            // the file the text panel's open dialog returns ("" = Cancel)
    QList<int> threeWayAnswers;  // QMessageBox::Yes, No or Cancel in turn; Yes when none is left
    DocumentChoice documentOpen; // the editor's open dialog
    DocumentChoice documentSave; // the editor's save dialog
    int documentSaveDialogs = 0;
    QStringList documentDialogFolders;   // where the editor's dialogs started
    std::function<void()> onQuestion;    // runs while a question is up, before it is answered
    std::function<int(QDialog &)> modal; // runs each modal dialog instead of exec(); exec() when empty
    QString insertPath;                  // the file the editor's insert dialogs return ("" = Cancel)
    QColor colourAnswer;                 // the colour dialog's answer (invalid = Cancel)
    std::optional<QFont> fontAnswer;     // the font dialog's answer (none = Cancel)

    int runModal(QDialog &dialog) override;

    bool question(QWidget *, const QString &text) override;
    void information(QWidget *, const QString &text) override { shown << text; }
    void information(QWidget *, const QString &text, const QString &detail) override
    {
        shown << text;
        if (!detail.isEmpty())
            details << detail;
    }
    void notice(QWidget *, const QString &caption, const QString &text) override
    {
        captions << caption;
        shown << text;
    }
    void confirmation(QWidget *, const QString &text) override { shown << text; }
    void error(QWidget *, const QString &text) override;
    QString openProjectFile(QWidget *, const QString &) override { return openPath; }
    QString saveProjectFile(QWidget *, const QString &, const QString &name) override;
    QString openTextFile(QWidget *, const QString &) override { return textPath; }
    int questionYesNoCancel(QWidget *, const QString &caption, const QString &text) override;
    DocumentChoice openDocumentFile(QWidget *, const QString &folder) override;
    DocumentChoice saveDocumentFile(QWidget *, const QString &folder) override;
    QString chooseFile(QWidget *, const QString &, const QString &) override { return insertPath; }
    QColor chooseColour(QWidget *, const QColor &) override { return colourAnswer; }
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override { return fontAnswer; }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        captions << title;
        shown << text;
    }
};

// A modal runner that shows the dialog and returns at once, e.g. to keep the
// rich-text editor open while a test works in it.
int showWithoutBlocking(QDialog &dialog);

// A seeded home in a temporary folder and the main window on it, shown.
class WindowFixture
{
public:
    // Runs before the window is created, e.g. to change the home's files.
    explicit WindowFixture(const std::function<void(const QString &home)> &prepare = {});

    TMAINForm &window() { return *m_window; }
    Workspace &ws() { return m_window->workspace(); }
    TestPrompts &prompts() { return *m_prompts; }
    QString home() const { return m_home; }

private:
    QTemporaryDir m_dir;
    QString m_home;
    std::unique_ptr<TMAINForm> m_window;
    TestPrompts *m_prompts = nullptr;
};

QTreeWidgetItem *node(TMAINForm &window, const QString &caption, const QString &parentCaption = QString());
// A click on the node, as the operator does it.
void clickNode(TMAINForm &window, QTreeWidgetItem *item);
// Answers the template chooser when it comes up: marks the tile (0: none), then OK or Cancel.
void answerTemplateChooser(TMAINForm &window, int templateId, bool ok = true);
QStringList childCaptions(QTreeWidgetItem *item);

} // namespace lumetra::test
