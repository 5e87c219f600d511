/*
 * Shows and edits the current program's play mode and timed schedule, with controls gathered into
 * arrays by weekday (0 to 6) and time slot (0 to 4). Every control signal goes through userEdit,
 * which drops the edit unless the workspace is ready and a program is current, runs the handler
 * that writes the ProgramRecord, then marks the workspace modified. fill goes the other way: it
 * writes a record into the controls under signal blockers, but calls CheckBox2Click and
 * RadioGroup2Click itself so that enabled states and the stored duration follow the record.
 * PlayModeLoading, set by fill and cleared by RadioGroup2Click, tells the play-mode handler to
 * load the stored seconds instead of storing the box's value.
 */
#include "ui/project/schedulepanel.h"

#include "ui_schedulepanel.h"

#include "project/programcommands.h"
#include "project/schedulerules.h"
#include "ui/app/pickerinput.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimeEdit>

namespace lumetra {

namespace {
// Blocks the signals of every control while the model is shown in them.
template <typename... W> auto blockAll(W *...widgets)
{
    // Each QSignalBlocker blocks its widget until the returned array is destroyed, so callers must
    // keep the result in a named local; a discarded result would unblock at once.
    return std::array<QSignalBlocker, sizeof...(W)>{QSignalBlocker(widgets)...};
}
} // namespace

SchedulePanel::SchedulePanel(Workspace &workspace, QWidget *parent)
    : QWidget(parent), m_workspace(workspace), m_ui(std::make_unique<Ui::SchedulePanel>())
{
    m_ui->setupUi(this);
    PickerInput::selectSectionOnClick(this);
    m_playMode = m_ui->RadioGroup2;
    // The ids 0 and 1 given here are what playModeItem reads and what fill uses to pick a button.
    m_playModeItems = new QButtonGroup(m_playMode);
    m_playModeItems->addButton(m_ui->RadioGroup2Item0, 0);
    m_playModeItems->addButton(m_ui->RadioGroup2Item1, 1);
    m_seconds = m_ui->SpinEdit1;
    m_schedule = m_ui->GroupBox10;
    m_timedPlay = m_ui->CheckBox2;
    m_startDate = m_ui->disp_startdate;
    m_stopDate = m_ui->disp_enddate;
    m_weekdays = {m_ui->CheckBox5, m_ui->CheckBox1, m_ui->CheckBox3, m_ui->CheckBox4,
                  m_ui->CheckBox6, m_ui->CheckBox7, m_ui->CheckBox8};
    m_startTimes = {m_ui->sj1ks, m_ui->sj2ks, m_ui->sj3ks, m_ui->sj4ks, m_ui->sj5ks};
    m_stopTimes = {m_ui->sj1js, m_ui->sj2js, m_ui->sj3js, m_ui->sj4js, m_ui->sj5js};
    m_volumes = {m_ui->sound1, m_ui->sound2, m_ui->sound3, m_ui->sound4, m_ui->sound5};
    // The schedule controls start disabled; CheckBox2Click enables them when the timed-play box is
    // ticked.
    setScheduleEnabled(false);
    // Connections are made last, so nothing done during setup reaches userEdit.
    connectControls();
}

SchedulePanel::~SchedulePanel() = default;

void SchedulePanel::connectControls()
{
    connect(m_playModeItems, &QButtonGroup::idClicked, this, [this] { userEdit(&SchedulePanel::RadioGroup2Click); });
    // Changing the seconds reruns the whole play-mode handler, which stores the box's value when
    // the fixed-length item is chosen.
    connect(m_seconds, &QSpinBox::valueChanged, this, [this] { userEdit(&SchedulePanel::RadioGroup2Click); });
    connect(m_timedPlay, &QCheckBox::toggled, this, [this] { userEdit(&SchedulePanel::CheckBox2Click); });
    for (QDateEdit *edit : {m_startDate, m_stopDate})
        connect(edit, &QDateEdit::dateChanged, this, [this] { userEdit(&SchedulePanel::dateChanged); });
    for (QCheckBox *box : m_weekdays)
        connect(box, &QCheckBox::toggled, this, [this] { userEdit(&SchedulePanel::weekdayChanged); });
    for (std::size_t i = 0; i < 5; ++i) {
        // Start and stop edits share one handler; timeChanged tells them apart by sender.
        connect(m_startTimes[i], &QTimeEdit::timeChanged, this, [this] { userEdit(&SchedulePanel::timeChanged); });
        connect(m_stopTimes[i], &QTimeEdit::timeChanged, this, [this] { userEdit(&SchedulePanel::timeChanged); });
        connect(m_volumes[i], &QComboBox::currentIndexChanged, this,
                [this] { userEdit(&SchedulePanel::volumeChanged); });
    }
}

void SchedulePanel::userEdit(void (SchedulePanel::*handler)())
{
    // Edits are dropped while UiReady is 0 or below or while CurrentProgram is below 1, so the
    // handlers can assume currentProgram() refers to a selected program.
    if (m_workspace.UiReady <= 0 || m_workspace.CurrentProgram < 1)
        return;
    (this->*handler)();
    // Runs after the handler, so the workspace is flagged only for edits that reached the record.
    markModified(m_workspace);
}

int SchedulePanel::playModeItem() const
{
    // Any id other than 1, including -1 when no button is checked, counts as item 0.
    return m_playModeItems->checkedId() == 1 ? 1 : 0;
}

void SchedulePanel::RadioGroup2Click()
{
    ProgramRecord &program = m_workspace.currentProgram();
    // Item 0 disables the box and stores PlayDuration 0; fill later reads any PlayDuration under 1
    // back as item 0.
    if (playModeItem() == 0) {
        m_seconds->setEnabled(false);
        program.PlayDuration = 0;
    } else {
        m_seconds->setEnabled(true);
        m_seconds->setReadOnly(false);
        // During a fill the stored duration, limited by clampPlaySeconds, goes into the box with
        // its signal blocked so it does not re-enter through userEdit; applyPlayMode then stores
        // the box's value back. On a user click the flag is 0 and the box's current value is
        // stored as it is.
        if (m_workspace.PlayModeLoading == 1) {
            const QSignalBlocker block(m_seconds);
            m_seconds->setValue(clampPlaySeconds(program.PlayDuration));
        }
        applyPlayMode(program, 1, m_seconds->value());
    }
    // Cleared on every path, so only the first run after fill loads from the record.
    m_workspace.PlayModeLoading = 0;
}

void SchedulePanel::setScheduleEnabled(bool enabled)
{
    m_startDate->setEnabled(enabled);
    m_stopDate->setEnabled(enabled);
    for (QWidget *w : m_weekdays)
        w->setEnabled(enabled);
    for (std::size_t i = 0; i < 5; ++i) {
        m_startTimes[i]->setEnabled(enabled);
        m_stopTimes[i]->setEnabled(enabled);
        m_volumes[i]->setEnabled(enabled);
    }
}

void SchedulePanel::CheckBox2Click()
{
    const bool ticked = m_timedPlay->isChecked();
    setScheduleEnabled(ticked);
    ProgramRecord &program = m_workspace.currentProgram();
    applyTimedPlay(program, ticked);
    // When unticked, the date edits show the record's dates as they stand after applyTimedPlay,
    // blocked so dateChanged does not write them straight back.
    if (!ticked) {
        const auto blocked = blockAll(m_startDate, m_stopDate);
        m_startDate->setDate(dateFromText(program.StartDate));
        m_stopDate->setDate(dateFromText(program.StopDate));
    }
}

void SchedulePanel::dateChanged()
{
    ProgramRecord &program = m_workspace.currentProgram();
    // Both dates are written whichever edit changed.
    program.StartDate = dateText(m_startDate->date());
    program.StopDate = dateText(m_stopDate->date());
}

void SchedulePanel::weekdayChanged()
{
    ProgramRecord &program = m_workspace.currentProgram();
    for (std::size_t i = 0; i < 7; ++i)
        program.Weekdays[i] = m_weekdays[i]->isChecked() ? 1 : 0;
}

void SchedulePanel::timeChanged()
{
    ProgramRecord &program = m_workspace.currentProgram();
    // When sender() is not a QTimeEdit, every slot is written; otherwise only the start or stop
    // time whose edit matches.
    auto *edit = qobject_cast<QTimeEdit *>(sender());
    for (std::size_t i = 0; i < 5; ++i) {
        if (!edit || edit == m_startTimes[i])
            program.StartTimes[i] = timeText(m_startTimes[i]->time());
        if (!edit || edit == m_stopTimes[i])
            program.StopTimes[i] = timeText(m_stopTimes[i]->time());
    }
}

void SchedulePanel::volumeChanged()
{
    ProgramRecord &program = m_workspace.currentProgram();
    auto *list = qobject_cast<QComboBox *>(sender());
    for (std::size_t i = 0; i < 5; ++i)
        if (!list || list == m_volumes[i])
            program.Volumes[i] = std::max(0, m_volumes[i]->currentIndex());
}

void SchedulePanel::fill(ProgramRecord &program)
{
    // A change of the box acts as a click on it, which also sets the
    // enabled state of the schedule controls.
    const bool ticked = program.TimedPlay >= 1;
    // TimedPlay 1 or above counts as ticked; when the box already matches, the controls keep the
    // enabled state they were last given.
    if (m_timedPlay->isChecked() != ticked) {
        const QSignalBlocker block(m_timedPlay);
        m_timedPlay->setChecked(ticked);
        CheckBox2Click();
    }

    m_workspace.PlayModeLoading = 1;
    {
        const auto blocked = blockAll(m_playModeItems, m_seconds);
        // PlayDuration under 1 picks item 0, anything else item 1, with both the button group and
        // the seconds box silenced.
        m_playModeItems->button(program.PlayDuration < 1 ? 0 : 1)->setChecked(true);
    }
    // Choosing the item runs the click, which takes the stored seconds into
    // the box within its limits and stores them back.
    RadioGroup2Click();

    // Stored times that do not parse show as 00:00:00; the record keeps its text until the user
    // edits that slot.
    const QTime fallbackTime(0, 0, 0);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto blocked = blockAll(m_startTimes[i], m_stopTimes[i], m_volumes[i]);
        const QTime start = timeFromText(program.StartTimes[i]);
        const QTime stop = timeFromText(program.StopTimes[i]);
        m_startTimes[i]->setTime(start.isValid() ? start : fallbackTime);
        m_stopTimes[i]->setTime(stop.isValid() ? stop : fallbackTime);
        m_volumes[i]->setCurrentIndex(volumeItem(program.Volumes[i]));
    }
    {
        const auto blocked = blockAll(m_startDate, m_stopDate);
        // Stored dates that do not parse show as the default schedule date, leaving the record
        // unchanged.
        const QDate fallbackDate = dateFromText(defaultScheduleDate());
        const QDate start = dateFromText(program.StartDate);
        const QDate stop = dateFromText(program.StopDate);
        m_startDate->setDate(start.isValid() ? start : fallbackDate);
        m_stopDate->setDate(stop.isValid() ? stop : fallbackDate);
    }
    for (std::size_t i = 0; i < 7; ++i) {
        const QSignalBlocker block(m_weekdays[i]);
        // A weekday value of 1 or more ticks its box.
        m_weekdays[i]->setChecked(program.Weekdays[i] >= 1);
    }
}

void SchedulePanel::setScheduleVisible(bool visible)
{
    m_schedule->setVisible(visible);
    m_playMode->setVisible(visible);
    m_seconds->setVisible(visible);
}

void SchedulePanel::setScheduleTitle(const QString &title)
{
    m_schedule->setTitle(title);
}

void SchedulePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title names the selected program; the window sets it again.
        const QString title = m_schedule->title();
        // retranslateUi resets the group's title from the form, so the title is saved before it
        // and restored after.
        m_ui->retranslateUi(this);
        m_schedule->setTitle(title);
    }
    QWidget::changeEvent(event);
}

} // namespace lumetra
