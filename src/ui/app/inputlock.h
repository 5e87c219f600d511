#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace lumetra {

// While a controller command runs, the operator's input to the main window
// (its tree, panels, layout editor, toolbars and menus) is ignored, so nothing
// changes the model or the planes under a send; the window keeps painting,
// and message boxes and the progress window still take their clicks.
// Engagements nest: the input comes back when the outermost one ends.
class InputLock : public QObject
{
    Q_OBJECT
public:
    explicit InputLock(QWidget *window);
    ~InputLock() override;

    void engage();
    void release();
    bool engaged() const { return m_depth > 0; }

    // Told when the lock comes on (true) and goes off (false).
    std::function<void(bool)> changed;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToWindow(const QWidget *widget) const;

    QWidget *m_window;
    int m_depth = 0;
    QList<QPointer<QAction>> m_disabled;
};

} // namespace lumetra
