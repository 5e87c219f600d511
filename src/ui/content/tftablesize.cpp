/*
 * A modal dialog that edits a copy of the table values: the constructor loads columns, rows, the
 * two widths and the two colours into spin boxes and two colour panels. A left click on a panel
 * asks the user prompts for a colour and keeps the pick as that panel's shown colour. OK copies
 * the spin boxes and shown colours into m_values and accepts. Cancel rejects and leaves m_values
 * as it was given.
 */
#include "ui/content/tftablesize.h"

#include "ui_tftablesize.h"

#include "ui/app/userprompts.h"

#include <QMouseEvent>

namespace lumetra {

TF_TABLE_SIZE::TF_TABLE_SIZE(const TableSizeValues &values, UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TF_TABLE_SIZE>()), m_prompts(prompts), m_values(values)
{
    m_ui->setupUi(this);
    // ApplicationModal blocks input to every other window of the application while the dialog is
    // open, not only to the parent.
    setWindowModality(Qt::ApplicationModal);
    // Without auto-fill the panels would not paint the Window colour that showColour sets in their
    // palettes.
    m_ui->Panel1->setAutoFillBackground(true);
    m_ui->Panel2->setAutoFillBackground(true);
    // Clicks on both panels pass through eventFilter, which opens the colour choice.
    m_ui->Panel1->installEventFilter(this);
    m_ui->Panel2->installEventFilter(this);
    connect(m_ui->bok, &QPushButton::clicked, this, &TF_TABLE_SIZE::bokClick);
    connect(m_ui->bcancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->SpinEdit2->setValue(m_values.columns);
    m_ui->SpinEdit1->setValue(m_values.rows);
    m_ui->SpinEdit3->setValue(m_values.outerWidth);
    m_ui->SpinEdit4->setValue(m_values.cellWidth);
    // The picks are held apart from m_values, so a cancelled dialog leaves the stored colours
    // untouched.
    m_outerShown = m_values.outerColour;
    m_cellShown = m_values.cellColour;
    showColour(m_ui->Panel1, m_outerShown);
    showColour(m_ui->Panel2, m_cellShown);
}

TF_TABLE_SIZE::~TF_TABLE_SIZE() = default;

void TF_TABLE_SIZE::bokClick()
{
    m_values.columns = m_ui->SpinEdit2->value();
    m_values.rows = m_ui->SpinEdit1->value();
    m_values.outerWidth = m_ui->SpinEdit3->value();
    m_values.cellWidth = m_ui->SpinEdit4->value();
    m_values.outerColour = m_outerShown;
    m_values.cellColour = m_cellShown;
    accept();
}

bool TF_TABLE_SIZE::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        (watched == m_ui->Panel1 || watched == m_ui->Panel2)) {
        const bool outer = watched == m_ui->Panel1;
        QColor &shown = outer ? m_outerShown : m_cellShown;
        // An invalid colour means the choice was dismissed; the panel and its shown colour then
        // stay as they were.
        const QColor chosen = m_prompts.chooseColour(this, shown);
        if (chosen.isValid()) {
            shown = chosen;
            showColour(outer ? m_ui->Panel1 : m_ui->Panel2, chosen);
        }
        // The release is consumed even when no colour was chosen, so the panel itself never sees
        // it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_TABLE_SIZE::showColour(QFrame *panel, const QColor &colour)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
}

void TF_TABLE_SIZE::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra
