/*
 * Keeps the zone property controls (entry effect, speed, stay time, the fixed box and the clear
 * box) in step with the workspace's current zone. fill copies a zone into the controls under
 * signal blockers, so loading a zone never runs the handlers. Each handler writes one field of the
 * current zone and calls markModified, but only once the workspace is ready and a program is
 * current. The stay box and the fixed box drive each other: a text meaning fixed ticks the box,
 * and ticking it rewrites the stay text and forces the page-turn effect.
 */
#include "ui/project/zonepropertiespanel.h"

#include "ui_zonepropertiespanel.h"

#include "project/programcommands.h"
#include "project/zonepropertyrules.h"
#include "ui/app/listtexts.h"
#include "ui/app/pickerinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace lumetra {

ZonePropertiesPanel::ZonePropertiesPanel(Workspace &workspace, QWidget *parent)
    : QGroupBox(parent), m_workspace(workspace), m_ui(std::make_unique<Ui::ZonePropertiesPanel>())
{
    m_ui->setupUi(this);
    m_effect = m_ui->ComboBox3;
    ListTexts::fill(m_effect, playModeNames());
    m_speed = m_ui->ComboBox5;
    ListTexts::fill(m_speed, speedNames());
    PickerInput::scrollingList(m_speed);
    // The lists take what the captions leave, whatever the language.
    for (QComboBox *list : {m_effect, m_speed}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(8);
    }
    m_stay = m_ui->Edit1;
    // Digits only, and no more than the byte the controller keeps.
    m_stay->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(\\d{0,2}|1\\d\\d|2[0-4]\\d|25[0-5])$")), m_stay));
    m_fixed = m_ui->CheckBox14;
    m_clear = m_ui->CheckBox29;

    connect(m_effect, &QComboBox::currentIndexChanged, this, &ZonePropertiesPanel::ComboBox3Change);
    connect(m_speed, &QComboBox::currentIndexChanged, this, &ZonePropertiesPanel::ComboBox5Change);
    connect(m_stay, &QLineEdit::textChanged, this, &ZonePropertiesPanel::Edit1Change);
    connect(m_fixed, &QCheckBox::toggled, this, &ZonePropertiesPanel::CheckBox14Click);
    connect(m_clear, &QCheckBox::toggled, this, &ZonePropertiesPanel::CheckBox29Click);
}

ZonePropertiesPanel::~ZonePropertiesPanel() = default;

bool ZonePropertiesPanel::ready() const
{
    // Both must hold: UiReady above zero and a program numbered from 1, since currentZone depends
    // on a current program.
    return m_workspace.UiReady > 0 && m_workspace.CurrentProgram >= 1;
}

void ZonePropertiesPanel::fill(const ZoneRecord &zone)
{
    // Blocking all five controls keeps the handlers from firing while the controls are set, so
    // nothing is written back to the zone.
    const QSignalBlocker b1(m_effect), b2(m_speed), b3(m_stay), b4(m_fixed), b5(m_clear);
    // PlayMode and Speed are stored counting from 1, list items from 0, hence the minus one here
    // and the plus one in the handlers.
    m_effect->setCurrentIndex(zone.PlayMode - 1);
    m_speed->setCurrentIndex(zone.Speed - 1);
    m_stay->setText(QString::number(zone.StayTime));
    m_fixed->setChecked(zone.StayTime == FixedStayTime);
    m_clear->setChecked(zone.ClearBeforePlay != 0);
}

void ZonePropertiesPanel::ComboBox3Change()
{
    if (!ready())
        return;
    const int item = effectiveEffectItem(m_effect->currentIndex(), m_fixed->isChecked());
    // If the effect allowed with the fixed box differs from the picked item, the list is moved
    // there with its signals blocked so this handler is not entered again.
    if (item != m_effect->currentIndex()) {
        const QSignalBlocker block(m_effect);
        m_effect->setCurrentIndex(item);
    }
    m_workspace.currentZone().PlayMode = item + 1;
    markModified(m_workspace);
}

void ZonePropertiesPanel::ComboBox5Change()
{
    if (!ready())
        return;
    m_workspace.currentZone().Speed = m_speed->currentIndex() + 1;
    markModified(m_workspace);
}

void ZonePropertiesPanel::setStayText(const QString &text)
{
    const QSignalBlocker block(m_stay);
    m_stay->setText(text);
}

void ZonePropertiesPanel::Edit1Change()
{
    if (!ready())
        return;
    // Going by the text alone lets typing the fixed value tick the box and clearing it untick the
    // box.
    const bool fixed = stayTextMeansFixed(m_stay->text());
    if (fixed != m_fixed->isChecked()) {
        // As a click on the box: switching off puts "10" into the stay box.
        const QSignalBlocker block(m_fixed);
        m_fixed->setChecked(fixed);
        // The toggled signal is blocked above, so the click handler is called by hand; it rewrites
        // the stay text and, when fixed, the effect.
        CheckBox14Click();
    }
    // The text is read again after the click handler may have replaced it, so the stored stay time
    // matches what the box now shows; text that yields no stay time leaves the zone unchanged.
    if (const auto stay = stayTimeFromText(m_stay->text())) {
        m_workspace.currentZone().StayTime = *stay;
        markModified(m_workspace);
        // Only text zones render again, and only when a rerender callback has been set.
        if (m_workspace.currentZone().ZoneType == TextZone && m_rerender)
            m_rerender();
    }
}

void ZonePropertiesPanel::CheckBox14Click()
{
    if (!ready())
        return;
    ZoneRecord &zone = m_workspace.currentZone();
    if (m_fixed->isChecked()) {
        setStayText(QString::number(FixedStayTime));
        zone.StayTime = FixedStayTime;
        // Blocked so that the forced page-turn effect does not pass through ComboBox3Change and
        // its own adjustment.
        const QSignalBlocker block(m_effect);
        m_effect->setCurrentIndex(PageTurnEffect);
        zone.PlayMode = PageTurnEffect + 1;
    } else {
        // Unticking restores only the stay time; the effect stays page turn until the user picks
        // another.
        setStayText(QString::number(UnfixedStayTime));
        zone.StayTime = UnfixedStayTime;
    }
    markModified(m_workspace);
}

void ZonePropertiesPanel::CheckBox29Click()
{
    if (!ready())
        return;
    m_workspace.currentZone().ClearBeforePlay = m_clear->isChecked() ? 1 : 0;
    markModified(m_workspace);
}

void ZonePropertiesPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The title names the selected zone; the window sets it again.
        const QString title = this->title();
        m_ui->retranslateUi(this);
        setTitle(title);
        // The list items are filled from code rather than the form, so they are translated here
        // separately.
        ListTexts::retranslate(m_effect);
        ListTexts::retranslate(m_speed);
    }
    QGroupBox::changeEvent(event);
}

} // namespace lumetra
