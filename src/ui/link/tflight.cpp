/*
 * Edits the day and night brightness levels and the times each takes effect, seeded from the
 * workspace's display record when the dialog is built. shownValues reads the two time pickers and
 * the two level lists back into BrightnessValues. Button3Click stores those values in the default
 * project, and Button1Click stores them, then sends them over the port's link and reports the
 * outcome through the context. Levels are 1-based while list indexes are 0-based, so entryOf and
 * shownValues convert in opposite directions.
 */
#include "ui/link/tflight.h"

#include "link/displaycontrol.h"
#include "model/error.h"
#include "ui/app/listtexts.h"
#include "ui/app/pickerinput.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui_tflight.h"

#include <algorithm>

namespace lumetra {

namespace {

// A stored level outside 1 … 200 shows as the nearest entry.
int entryOf(int level)
{
    // Maps a 1-based level to a 0-based list index: 37 gives 36, 0 gives 0 and 250 gives 199.
    // shownValues adds the 1 back, so a stored 0 or 250 is saved as 1 or 200 at the next save.
    return std::clamp(level, 1, 200) - 1;
}

} // namespace

TFLight::TFLight(const ControlContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_ui(std::make_unique<Ui::TFLight>())
{
    m_ui->setupUi(this);
    // Freezes the dialog at the size the form laid out, so it cannot be resized.
    setFixedSize(size());
    PickerInput::selectSectionOnClick(this);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TFLight::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TFLight::Button3Click);

    // Both lists get the same entries, so one index means the same level for day and night.
    const QStringList entries = DisplayControl::brightnessEntries();
    ListTexts::fill(m_ui->ComboBox18, entries);
    ListTexts::fill(m_ui->ComboBox19, entries);
    PickerInput::scrollingList(m_ui->ComboBox18);
    PickerInput::scrollingList(m_ui->ComboBox19);
    const DisplayRecord &d = m_context.workspace->display();
    m_ui->DateTimePicker1->setTime(QTime(d.DayBrightnessHour, d.DayBrightnessMinute, 0));
    m_ui->DateTimePicker2->setTime(QTime(d.NightBrightnessHour, d.NightBrightnessMinute, 0));
    m_ui->ComboBox18->setCurrentIndex(entryOf(d.DayBrightness));
    m_ui->ComboBox19->setCurrentIndex(entryOf(d.NightBrightness));
}

TFLight::~TFLight() = default;

QComboBox *TFLight::dayLevels() const
{
    return m_ui->ComboBox18;
}

QComboBox *TFLight::nightLevels() const
{
    return m_ui->ComboBox19;
}

QTimeEdit *TFLight::dayPicker() const
{
    return m_ui->DateTimePicker1;
}

QTimeEdit *TFLight::nightPicker() const
{
    return m_ui->DateTimePicker2;
}

QPushButton *TFLight::sendButton() const
{
    return m_ui->Button1;
}

QPushButton *TFLight::saveButton() const
{
    return m_ui->Button3;
}

BrightnessValues TFLight::shownValues() const
{
    BrightnessValues values;
    values.DayHour = m_ui->DateTimePicker1->time().hour();
    values.DayMinute = m_ui->DateTimePicker1->time().minute();
    values.NightHour = m_ui->DateTimePicker2->time().hour();
    values.NightMinute = m_ui->DateTimePicker2->time().minute();
    values.DayBrightness = m_ui->ComboBox18->currentIndex() + 1;
    values.NightBrightness = m_ui->ComboBox19->currentIndex() + 1;
    return values;
}

bool TFLight::Button3Click()
{
    try {
        DisplayControl::saveBrightness(*m_context.workspace, m_context.defaultProject, shownValues());
    } catch (const Error &e) {
        // The default project file could not be written.
        m_context.prompts().information(this, e.text());
        return false;
    }
    return true;
}

void TFLight::Button1Click()
{
    // A failed save returns here, so nothing is sent that could not be stored.
    if (!Button3Click())
        return;
    // The button stays disabled while SendLight runs and is enabled again whatever the outcome.
    m_ui->Button1->setEnabled(false);
    const CommandOutcome outcome =
        DisplayControl::SendLight(m_context.port->link(), *m_context.workspace, shownValues());
    m_ui->Button1->setEnabled(true);
    m_context.report(this, outcome, tr("亮度调节"));
}

void TFLight::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi only covers the form's own texts, so the list items added by
        // ListTexts::fill are retranslated separately.
        m_ui->retranslateUi(this);
        ListTexts::retranslate(m_ui->ComboBox18);
        ListTexts::retranslate(m_ui->ComboBox19);
    }
    QDialog::changeEvent(event);
}

} // namespace lumetra
