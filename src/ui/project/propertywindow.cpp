/*
 * Builds a two-page stack: a property page holding the zone-properties panel, a four-box geometry
 * group and an inner stack of three editors, and a schedule page that replaces the whole property
 * page when shown. The show methods only switch pages or editors, and shownEditor casts the inner
 * stack's index back to Editor, so the order in which editors are added must match the enum order.
 * fillGeometry writes a zone rectangle into the spin boxes with their signals blocked. retranslate
 * finds the geometry group by object name and relabels its rows, so it relies on
 * buildGeometryGroup having run first.
 */
#include "ui/project/propertywindow.h"

#include "ui/content/textpanel.h"
#include "ui/layout/clockpanel.h"

#include "ui/project/schedulepanel.h"
#include "ui/project/zonepropertiespanel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace lumetra {

PropertyWindow::PropertyWindow(Workspace &workspace, QWidget *parent) : QStackedWidget(parent)
{
    setObjectName(QStringLiteral("PropertyWindow"));
    m_propertyPage = new QWidget(this);
    m_propertyPage->setObjectName(QStringLiteral("PropertyPanels"));
    auto *row = new QHBoxLayout(m_propertyPage);
    row->setContentsMargins(4, 4, 4, 4);
    m_zoneProperties = new ZonePropertiesPanel(workspace, m_propertyPage);
    m_zoneProperties->setFixedWidth(270);
    row->addWidget(m_zoneProperties);
    // retranslate looks this group up by its "GeometryGroup" name and uses the m_x to m_width
    // pointers set inside it, so this call must come before retranslate below.
    row->addWidget(buildGeometryGroup());

    m_editors = new QStackedWidget(m_propertyPage);
    m_editors->setObjectName(QStringLiteral("EditorArea"));
    m_textPanel = new TextPanel(workspace, m_editors);
    m_memo = m_textPanel->memo();
    m_clockPanel = new ClockPanel(workspace, m_editors);
    auto *richPanel = new QWidget(m_editors);
    richPanel->setObjectName(QStringLiteral("RichTextPanel"));
    auto *richLayout = new QVBoxLayout(richPanel);
    m_richTextButton = new QPushButton(richPanel);
    m_richTextButton->setObjectName(QStringLiteral("BitBtn1"));
    m_richTextButton->setMinimumSize(120, 40);
    richLayout->addStretch(1);
    richLayout->addWidget(m_richTextButton, 0, Qt::AlignCenter);
    richLayout->addStretch(1);
    // The adding order fixes indexes 0, 1 and 2, which showEditor and shownEditor cast to and from
    // TextEditor, ClockEditor and RichTextLauncher; reordering these lines changes which panel
    // each Editor value shows.
    m_editors->addWidget(m_textPanel);
    m_editors->addWidget(m_clockPanel);
    m_editors->addWidget(richPanel);
    // Stretch 1 gives the editors whatever width is left after the 270-pixel panel and the
    // 140-pixel geometry group.
    row->addWidget(m_editors, 1);

    m_schedule = new SchedulePanel(workspace, this);
    addWidget(m_propertyPage);
    addWidget(m_schedule);
    setCurrentWidget(m_propertyPage);
    retranslate();
}

void PropertyWindow::retranslate()
{
    m_richTextButton->setText(tr("进入编辑"));
    auto *group = m_propertyPage->findChild<QGroupBox *>(QStringLiteral("GeometryGroup"));
    group->setTitle(tr("分区坐标"));
    // The group's layout is the QFormLayout made in buildGeometryGroup, which is why the static
    // cast holds.
    auto *form = static_cast<QFormLayout *>(group->layout());
    const std::pair<QSpinBox *, QString> labels[] = {
        {m_x, tr("起点X")}, {m_y, tr("起点Y")}, {m_height, tr("高度")}, {m_width, tr("宽度")}};
    for (const auto &[box, text] : labels)
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(box)))
            label->setText(text);
}

void PropertyWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QStackedWidget::changeEvent(event);
}

QWidget *PropertyWindow::buildGeometryGroup()
{
    auto *group = new QGroupBox(m_propertyPage);
    group->setObjectName(QStringLiteral("GeometryGroup"));
    auto *form = new QFormLayout(group);
    auto makeBox = [&](const QString &name, int step, int min, int max) {
        auto *box = new QSpinBox(group);
        box->setObjectName(name);
        box->setRange(min, max);
        box->setSingleStep(step);
        box->setValue(16);
        // Every box starts at 16, which lies inside each range set below; the row label is left
        // empty here and gets its text from retranslate.
        form->addRow(new QLabel(group), box);
        return box;
    };
    m_x = makeBox(QStringLiteral("e_x"), 16, 0, 1024);
    m_y = makeBox(QStringLiteral("e_y"), 8, 0, 128);
    m_height = makeBox(QStringLiteral("E_H"), 8, 8, 128);
    m_width = makeBox(QStringLiteral("E_W"), 16, 8, 1024);
    group->setFixedWidth(140);
    return group;
}

void PropertyWindow::fillGeometry(const ZoneRecord &zone)
{
    // The blockers last until the function returns, so none of the four setValue calls emits
    // valueChanged; QSpinBox clamps values outside a box's range, so an X of 2000 shows as 1024.
    const QSignalBlocker b1(m_x), b2(m_y), b3(m_height), b4(m_width);
    m_x->setValue(zone.X);
    m_y->setValue(zone.Y);
    m_height->setValue(zone.Height);
    m_width->setValue(zone.Width);
}

void PropertyWindow::showPropertyPanels()
{
    setCurrentWidget(m_propertyPage);
}

void PropertyWindow::showSchedulePanel()
{
    setCurrentWidget(m_schedule);
}

bool PropertyWindow::schedulePanelShown() const
{
    return currentWidget() == m_schedule;
}

void PropertyWindow::showEditor(Editor editor)
{
    m_editors->setCurrentIndex(static_cast<int>(editor));
}

PropertyWindow::Editor PropertyWindow::shownEditor() const
{
    return static_cast<Editor>(m_editors->currentIndex());
}

} // namespace lumetra
