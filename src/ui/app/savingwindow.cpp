/*
 * Shows a small frameless tool window while a save blocks the event loop. showNow centres it over
 * its parent and paints it at once. The caller hides it when the save returns.
 */
#include "ui/app/savingwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace lumetra {

SavingWindow::SavingWindow(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SavingWindow"));
    setWindowTitle(tr("正在保存节目信息中"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("正在保存节目信息中"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    setFixedSize(260, 70);
    setStyleSheet(QStringLiteral("QWidget#SavingWindow { border: 1px solid gray; }"));
}

void SavingWindow::showNow()
{
    // The parent's centre minus this window's own centre is the top-left corner that centres the
    // window over the parent.
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    show();
    // Painted before the save blocks the event loop.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace lumetra
