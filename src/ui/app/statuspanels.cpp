#include "ui/app/statuspanels.h"

#include "link/portsettings.h"
#include "model/coretext.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QSerialPortInfo>
#include <QStatusBar>
#include <QTimer>

namespace lumetra {

StatusPanels::StatusPanels(QStatusBar *bar, const QString &home) : QObject(bar)
{
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    m_noteTimer = new QTimer(this);
    m_noteTimer->setSingleShot(true);
    connect(m_noteTimer, &QTimer::timeout, this, &StatusPanels::clearNote);
    const int widths[StatusPanelCount] = {130, 44, 76, 96, 52, 52, 200, 24, 24, 96};
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto *label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(widths[i]);
        m_panels[static_cast<std::size_t>(i)] = label;
        bar->addWidget(label, i == 6 ? 1 : 0);
        if (i == 4) {
            m_ports = new QComboBox(bar);
            m_ports->setObjectName(QStringLiteral("Combo1"));
            m_ports->setEditable(true);
            m_ports->setMinimumWidth(110);
            for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
                m_ports->addItem(info.portName());
            const QString link = home + QStringLiteral("/virtual-sign");
            if (QFileInfo::exists(link))
                m_ports->addItem(link);
            bar->addWidget(m_ports);
        }
    }
}

void StatusPanels::showNote(const QString &text, int milliseconds)
{
    if (m_note.isEmpty())
        m_panelText = panel(PanelFile)->toolTip();
    m_note = text;
    // Kept as given, so the window can compare it; shown in the chosen language.
    panel(PanelFile)->setText(CoreText::translate(text));
    panel(PanelFile)->setToolTip(CoreText::translate(text));
    if (milliseconds > 0)
        m_noteTimer->start(milliseconds);
    else
        m_noteTimer->stop();
}

void StatusPanels::clearNote()
{
    if (m_note.isEmpty())
        return;
    m_note.clear();
    m_noteTimer->stop();
    QLabel *label = panel(PanelFile);
    label->setText(label->fontMetrics().elidedText(m_panelText, Qt::ElideMiddle, label->width() - 6));
    label->setToolTip(m_panelText);
}

void StatusPanels::refresh(const WorkspaceState &state)
{
    for (int i = 0; i < StatusPanelCount; ++i) {
        QLabel *label = panel(i);
        const QString &text = state.StatusPanels[static_cast<std::size_t>(i)];
        if (i == 6 && !m_note.isEmpty()) {
            m_panelText = text;
            continue;
        }
        // Long paths are shortened in the middle; the other panels hold the
        // libraries' texts, shown in the chosen language.
        label->setText(i == 6 ? label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width() - 6)
                              : CoreText::translate(text));
        label->setToolTip(i == 6 ? text : QString());
    }
    // With "TCP通讯" panel 4 holds the host; the list shows the whole name.
    const QString port =
        state.display().LinkType == 1 ? PortSettings::linkPortName(state.display()) : state.StatusPanels[PanelPort];
    if (!port.isEmpty() && m_ports->currentText() != port) {
        const QSignalBlocker block(m_ports);
        m_ports->setEditText(port);
    }
    // A device server's name is longer than the box: its start shows, the
    // host and port stand in the panels beside it, the whole in the tip.
    if (m_ports->lineEdit() && !m_ports->lineEdit()->hasFocus())
        m_ports->lineEdit()->setCursorPosition(0);
    m_ports->setToolTip(m_ports->currentText());
}

void StatusPanels::retranslate()
{
    if (!m_note.isEmpty()) {
        panel(PanelFile)->setText(CoreText::translate(m_note));
        panel(PanelFile)->setToolTip(CoreText::translate(m_note));
    }
}

} // namespace lumetra
