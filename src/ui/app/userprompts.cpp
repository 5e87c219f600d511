/*
 * Wraps each modal dialog and message box in a virtual method, so the main window and the windows
 * it opens reach them only through UserPrompts and a test subclass can answer without showing
 * anything. Message boxes use the application display name as their title unless a caption is
 * passed in. Their text goes through CoreText::translate. Question boxes build their buttons by
 * hand. File dialogs share one helper each for single-filter and document dialogs, and each
 * returns an empty path when cancelled.
 */
#include "ui/app/userprompts.h"

#include "model/coretext.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace lumetra {

// Message boxes without a caption of their own share the application display name as their title.
static QString boxTitle()
{
    return QApplication::applicationDisplayName();
}

int UserPrompts::runModal(QDialog &dialog)
{
    // The default just runs the dialog's own event loop, and a test subclass can override it to
    // accept or reject the dialog without showing it.
    return dialog.exec();
}

bool UserPrompts::question(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, boxTitle(), CoreText::translate(text), QMessageBox::NoButton, parent);
    // The text tells the operator to press 'Yes' or 'NO': the translated
    // standard buttons would not match it.
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Esc or closing the box clicks No, so every way out except Yes returns false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int UserPrompts::questionYesNoCancel(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Question, caption, CoreText::translate(text), QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    // Esc maps to Cancel rather than No, so closing the box never counts as refusing to save.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return QMessageBox::Yes;
    // Any button other than Yes and No, including none clicked, gives QMessageBox::Cancel.
    return box.clickedButton() == no ? QMessageBox::No : QMessageBox::Cancel;
}

void UserPrompts::information(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, boxTitle(), CoreText::translate(text), QMessageBox::Ok, parent);
    box.exec();
}

void UserPrompts::information(QWidget *parent, const QString &text, const QString &detail)
{
    if (detail.isEmpty()) {
        information(parent, text);
        return;
    }
    // Unlike the one-argument overload, the text is shown as passed, without CoreText::translate,
    // and only the detail is hidden behind the details button.
    QMessageBox box(QMessageBox::Information, boxTitle(), text, QMessageBox::Ok, parent);
    box.setDetailedText(detail);
    box.exec();
}

void UserPrompts::notice(QWidget *parent, const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Information, caption, CoreText::translate(text), QMessageBox::Ok, parent);
    box.exec();
}

void UserPrompts::confirmation(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Question, boxTitle(), CoreText::translate(text), QMessageBox::NoButton, parent);
    // The only button is Yes, and the result of exec is ignored, so the call returns however the
    // box is closed.
    box.addButton(QStringLiteral("Yes"), QMessageBox::YesRole);
    box.exec();
}

void UserPrompts::error(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, boxTitle(), CoreText::translate(text), QMessageBox::Ok, parent);
    box.exec();
}

QString UserPrompts::projectFilter()
{
    return QStringLiteral("VeRorIvaziro Format Files (*.Zvp)");
}

QString UserPrompts::textFilter()
{
    return QStringLiteral("VeRorIvaziro Format Files (*.txt)");
}

static QString runDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &folder, const QString &name,
                         const QString &filter = UserPrompts::projectFilter(),
                         const QString &suffix = QStringLiteral("Zvp"))
{
    // The title is left empty, and folder is where the dialog starts.
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(mode);
    // The open dialog accepts only an existing file, while the save dialog also accepts a new
    // name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The suffix is added to a name typed without one, so "show" is saved as "show.Zvp".
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An empty name leaves the file field blank.
    if (!name.isEmpty())
        dialog.selectFile(name);
    // A rejected dialog or an empty selection both return an empty string, which every caller
    // reads as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString UserPrompts::openProjectFile(QWidget *parent, const QString &folder)
{
    return runDialog(parent, QFileDialog::AcceptOpen, folder, QString());
}

QString UserPrompts::saveProjectFile(QWidget *parent, const QString &folder, const QString &fileName)
{
    // QFileDialog asks before overwriting an existing file.
    return runDialog(parent, QFileDialog::AcceptSave, folder, fileName);
}

QString UserPrompts::openTextFile(QWidget *parent, const QString &folder)
{
    // The text panel's dialog reuses the same helper with its own filter and default suffix.
    return runDialog(parent, QFileDialog::AcceptOpen, folder, QString(), textFilter(), QStringLiteral("ZVF"));
}

QStringList UserPrompts::documentFilters()
{
    return {QStringLiteral("ZaVivEvov Format Files (*.zvf)"), QStringLiteral("Word Format Files(*.rtf)")};
}

static DocumentChoice runDocumentDialog(QWidget *parent, QFileDialog::AcceptMode mode, const QString &folder)
{
    const QStringList filters = UserPrompts::documentFilters();
    QFileDialog dialog(parent, QString(), folder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancel returns a default DocumentChoice, with an empty path and filter 1.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The editor adds the extension of the chosen filter to a bare name.
    return {dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter())) == 1 ? 2 : 1};
}

DocumentChoice UserPrompts::openDocumentFile(QWidget *parent, const QString &folder)
{
    return runDocumentDialog(parent, QFileDialog::AcceptOpen, folder);
}

DocumentChoice UserPrompts::saveDocumentFile(QWidget *parent, const QString &folder)
{
    return runDocumentDialog(parent, QFileDialog::AcceptSave, folder);
}

QString UserPrompts::chooseFile(QWidget *parent, const QString &caption, const QString &filter)
{
    // Unlike the project dialogs, this one uses the static Qt call and its platform behaviour,
    // starting in the current directory.
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QColor UserPrompts::chooseColour(QWidget *parent, const QColor &initial)
{
    // QColorDialog returns an invalid colour on Cancel, which callers use to mean no change.
    return QColorDialog::getColor(initial, parent);
}

std::optional<QFont> UserPrompts::chooseFont(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent);
    // Cancel is reported as std::nullopt, not as the initial font that QFontDialog hands back.
    if (!ok)
        return std::nullopt;
    return font;
}

void UserPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    // This box goes straight to QMessageBox::warning, with neither translation nor the shared
    // title.
    QMessageBox::warning(parent, title, text);
}

} // namespace lumetra
