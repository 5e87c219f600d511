#include "ui/app/pickerinput.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace lumetra {

namespace {

const char *const SelectorName = "sectionSelector";

class SectionSelector : public QObject
{
public:
    SectionSelector(QDateTimeEdit *picker, QLineEdit *text) : QObject(picker), m_picker(picker)
    {
        setObjectName(QLatin1String(SelectorName));
        text->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The press has put the caret into a section; a drag or a double
        // click has chosen its own selection.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            auto *text = static_cast<QLineEdit *>(watched);
            if (!text->hasSelectedText() && m_picker->currentSection() != QDateTimeEdit::NoSection)
                m_picker->setSelectedSection(m_picker->currentSection());
        }
        return false;
    }

private:
    QDateTimeEdit *m_picker;
};

} // namespace

void PickerInput::selectSectionOnClick(QWidget *root)
{
    for (QDateTimeEdit *picker : root->findChildren<QDateTimeEdit *>()) {
        auto *text = picker->findChild<QLineEdit *>();
        if (text && !picker->findChild<QObject *>(QLatin1String(SelectorName), Qt::FindDirectChildrenOnly))
            new SectionSelector(picker, text);
    }
}

void PickerInput::scrollingList(QComboBox *list, int rows)
{
    list->setMaxVisibleItems(rows);
    // Only a style sheet turns Fusion's menu-like pop-up into a list that
    // keeps to maxVisibleItems.
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

} // namespace lumetra
