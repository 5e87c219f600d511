#pragma once

#include "ui/content/tablesizevalues.h"

#include <QDialog>

#include <memory>

class QFrame;

namespace Ui {
class TF_TABLE_SIZE;
}

namespace lumetra {

class UserPrompts;

// "插入表格": opened on the values kept so far; OK takes what it shows.
class TF_TABLE_SIZE : public QDialog
{
    Q_OBJECT
public:
    // prompts answers the colour dialog of the two colour panels.
    TF_TABLE_SIZE(const TableSizeValues &values, UserPrompts &prompts, QWidget *parent = nullptr);
    ~TF_TABLE_SIZE() override;

    // The values shown when opened, and the choice after OK.
    const TableSizeValues &values() const { return m_values; }
    // "确定(&O)": takes the shown values and closes with OK.
    void bokClick();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showColour(QFrame *panel, const QColor &colour);

    std::unique_ptr<Ui::TF_TABLE_SIZE> m_ui;
    UserPrompts &m_prompts;
    TableSizeValues m_values;
    QColor m_outerShown;
    QColor m_cellShown;
};

} // namespace lumetra
