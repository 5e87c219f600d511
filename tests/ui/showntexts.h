/*
 * Collects the caption strings a window shows, so a test can check all of them at once. shownTexts
 * goes through the widget's descendants by type and gathers texts and tooltips. It passes the
 * model of each visible item view to modelTexts, which recurses through column 0 to reach a tree's
 * nodes. Empty strings are dropped at the end.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace lumetra::test {

// The cells under parent, and the rows under them (a tree's nodes).
inline void modelTexts(const QAbstractItemModel &model, const QModelIndex &parent, QStringList &texts)
{
    // Recursion starts only from column 0, where a tree's child rows hang. An invalid parent
    // starts at the top level.
    for (int r = 0; r < model.rowCount(parent); ++r)
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            texts << model.data(index).toString();
            if (c == 0)
                modelTexts(model, index, texts);
        }
}

// Every caption a window shows: title, labels, buttons, group and dock
// titles, tabs, list entries, the rows and headers of its lists, tables and
// trees, menus and their items, tips.
inline QStringList shownTexts(QWidget *top)
{
    QStringList texts{top->windowTitle()};
    // Labels, buttons and group boxes count only while visible, but dock titles, tab texts and
    // combo box items are taken whether shown or not.
    for (QLabel *label : top->findChildren<QLabel *>())
        if (label->isVisible())
            texts << label->text() << label->toolTip();
    for (QAbstractButton *button : top->findChildren<QAbstractButton *>())
        if (button->isVisible())
            texts << button->text() << button->toolTip();
    for (QGroupBox *group : top->findChildren<QGroupBox *>())
        if (group->isVisible())
            texts << group->title();
    for (QDockWidget *dock : top->findChildren<QDockWidget *>())
        texts << dock->windowTitle();
    for (QTabWidget *tabs : top->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (QComboBox *list : top->findChildren<QComboBox *>()) {
        texts << list->toolTip();
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    for (QAbstractItemView *view : top->findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        // A view with no model, or one that is hidden, adds nothing.
        if (!model || !view->isVisible())
            continue;
        // Headers are read for the top level only. Nested rows add their cells but no header
        // texts.
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->headerData(r, Qt::Vertical).toString();
        modelTexts(*model, QModelIndex(), texts);
    }
    // The window's own actions, plus each menu's title action and its items. An action listed in
    // several places appears once for each place.
    QList<QAction *> actions = top->actions();
    for (QMenu *menu : top->findChildren<QMenu *>())
        actions << menu->menuAction() << menu->actions();
    for (QAction *action : std::as_const(actions))
        texts << action->text() << action->toolTip();
    // Missing tooltips and other empty texts are removed. Duplicates stay.
    texts.removeAll(QString());
    return texts;
}

} // namespace lumetra::test
