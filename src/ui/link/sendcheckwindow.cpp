/*
 * Shows the pre-send findings in a non-modal tool window. showFindings refills the heading and one
 * row per finding, and Close only hides the window, so the next check reuses it.
 */
#include "ui/link/sendcheckwindow.h"

#include "link/presendcheck.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumetra {

SendCheckWindow::SendCheckWindow(QWidget *parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("SendCheckWindow"));
    setWindowTitle(tr("发送前检查"));
    setModal(false);
    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("SendCheckHeading"));
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("SendCheckList"));
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    layout->addWidget(m_list, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("SendCheckClose"));
    // Hide rather than reject, so the same window object serves every later check.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    layout->addWidget(buttons);
    resize(560, 260);
}

void SendCheckWindow::showFindings(const QList<SendFinding> &findings)
{
    // Cleared even when there are no findings, so a hidden window keeps no stale rows.
    m_list->clear();
    if (findings.isEmpty()) {
        hide();
        return;
    }
    // The count fills %1; three findings read "下面3项…".
    m_heading->setText(tr("下面%1项在显示屏上不会像编辑时那样显示，仍可以发送：").arg(findings.size()));
    for (const SendFinding &finding : findings)
        m_list->addItem(finding.line());
    show();
    // Brings a window that is already open to the front again on a repeat check.
    raise();
}

} // namespace lumetra
