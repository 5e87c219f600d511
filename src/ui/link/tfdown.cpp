/*
 * Builds the send's progress window and turns each TransferProgress into the bar, a program label
 * and a percent label in the window's own status bar. reset clears it for a new send, and
 * showProgress is called for each progress step the sender reports.
 */
#include "ui/link/tfdown.h"

#include "ui_tfdown.h"

#include "link/programsender.h"

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

#include <algorithm>

namespace lumetra {

namespace {

// Adds a sunken label panel; stretch 1 lets the program text take the spare width, while the
// percent panel keeps its own width.
QLabel *statusPanel(QStatusBar *bar, const QString &name, const QString &text, int stretch)
{
    auto *label = new QLabel(text, bar);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    bar->addWidget(label, stretch);
    return label;
}

} // namespace

TFDown::TFDown(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::TFDown>())
{
    m_ui->setupUi(this);
    setModal(false);
    setFixedSize(size());
    m_program = statusPanel(m_ui->StatusBar1, QStringLiteral("StatusBar1Panel0"), tr("正在下载节目1"), 1);
    m_program->setAlignment(Qt::AlignCenter);
    m_percent = statusPanel(m_ui->StatusBar1, QStringLiteral("StatusBar1Panel1"), QStringLiteral("1%"), 0);
    m_percent->setMinimumWidth(60);
}

TFDown::~TFDown() = default;

QProgressBar *TFDown::progressBar() const
{
    return m_ui->ProgressBar1;
}

void TFDown::reset()
{
    m_ui->ProgressBar1->setValue(0);
    m_program->clear();
    m_percent->setText(QStringLiteral("0%"));
}

void TFDown::showProgress(const TransferProgress &p)
{
    m_program->setText(tr("正在下载节目%1").arg(p.program));
    // The bar counts the program's bytes; its range is kept within an int.
    const qint64 maximum = std::max<qint64>(p.maximum, 1);
    // Capped at 2^30: for a maximum of 3,000,000,000 the bar runs to 1,073,741,824, and the value
    // is scaled into that range.
    m_ui->ProgressBar1->setMaximum(int(std::min<qint64>(maximum, 1 << 30)));
    // Multiplied in qint64 before dividing: position 1,500,000,000 of 3,000,000,000 gives
    // 1,500,000,000 × 1,073,741,824 / 3,000,000,000 = 536,870,912, half the bar.
    m_ui->ProgressBar1->setValue(int(p.position * m_ui->ProgressBar1->maximum() / maximum));
    // Blank at the start of a program that still has bytes to come; a maximum of 0 still shows its
    // percentage.
    m_percent->setText(p.position == 0 && p.maximum > 0 ? QString() : QStringLiteral("%1%").arg(p.percent()));
}

void TFDown::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra
