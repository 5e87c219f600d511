#pragma once

#include "model/workspace.h"

#include <QObject>

#include <array>

class QComboBox;
class QLabel;
class QStatusBar;
class QTimer;

namespace lumetra {

// The ten panels of the status bar (StatusPanel0 … StatusPanel9) and the
// port selector Combo1, which sits beside the port panel.
class StatusPanels : public QObject
{
    Q_OBJECT
public:
    StatusPanels(QStatusBar *bar, const QString &home);

    // Shows the texts the model keeps for the panels.
    void refresh(const WorkspaceState &state);
    QLabel *panel(int index) const { return m_panels.at(static_cast<std::size_t>(index)); }
    QComboBox *portSelector() const { return m_ports; }

    // A note over the wide panel (6), kept until cleared or, with a time,
    // for that many milliseconds; the panel's own text comes back after it.
    void showNote(const QString &text, int milliseconds = 0);
    // How long a command's result stays.
    static constexpr int ResultNoteMilliseconds = 4000;
    void clearNote();
    QString note() const { return m_note; }
    // The note shown again in the chosen language.
    void retranslate();

private:
    std::array<QLabel *, StatusPanelCount> m_panels{};
    QComboBox *m_ports = nullptr;
    QString m_note;
    QString m_panelText; // panel 6's own text while a note covers it
    QTimer *m_noteTimer = nullptr;
};

} // namespace lumetra
