/*
 * Blocks the operator's input to one window through an application-wide event filter and by
 * disabling the window's actions. engage counts the depth and does the work only on the first
 * call; release undoes it only when the count comes back to zero, and a release with nothing
 * engaged is ignored. The filter takes input events only, so paint and timer events still flow.
 */
#include "ui/app/inputlock.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace lumetra {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputLock::InputLock(QWidget *window) : QObject(window), m_window(window) {}

InputLock::~InputLock()
{
    // Removes the filter if the lock is still on, but leaves the disabled actions disabled.
    if (m_depth > 0)
        qApp->removeEventFilter(this);
}

void InputLock::engage()
{
    if (m_depth++ > 0)
        return;
    qApp->installEventFilter(this);
    // Shortcuts reach actions without passing a widget of the window.
    for (QAction *action : m_window->findChildren<QAction *>()) {
        // Actions that are already disabled are not recorded, so release leaves them as it found
        // them.
        if (action->isEnabled()) {
            action->setEnabled(false);
            m_disabled << action;
        }
    }
    if (changed)
        changed(true);
}

void InputLock::release()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    qApp->removeEventFilter(this);
    // QPointer skips actions deleted while the lock was on.
    for (const QPointer<QAction> &action : std::as_const(m_disabled))
        if (action)
            action->setEnabled(true);
    m_disabled.clear();
    if (changed)
        changed(false);
}

bool InputLock::belongsToWindow(const QWidget *widget) const
{
    const QWidget *top = widget->window();
    if (top == m_window)
        return true;
    // Floating toolbars and docks and the window's pop-up menus are its own;
    // a message box or the progress window is not.
    if (!qobject_cast<const QDockWidget *>(top) && !qobject_cast<const QToolBar *>(top) &&
        !qobject_cast<const QMenu *>(top))
        return false;
    // A floating dock, toolbar or menu belongs to the window only if its parent chain reaches the
    // window.
    for (const QObject *p = top->parent(); p; p = p->parent())
        if (p == m_window)
            return true;
    return false;
}

bool InputLock::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInput(event->type()))
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    // Returning true consumes the event; input to objects that are not widgets passes.
    return widget && belongsToWindow(widget);
}

} // namespace lumetra
