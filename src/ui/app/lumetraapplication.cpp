/*
 * Wraps event delivery so that an Error or a std::exception thrown by a handler is shown through
 * report; exceptions of other types still propagate.
 */
#include "ui/app/lumetraapplication.h"

#include "model/error.h"

#include <QMessageBox>

namespace lumetra {

LumetraApplication::LumetraApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool LumetraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &error) {
        QString text = error.text();
        // The subject goes on its own line unless the text already names it.
        if (!error.subject().isEmpty() && !text.contains(error.subject()))
            text += QStringLiteral("\n") + error.subject();
        report(text);
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
    }
    // When an exception was caught, the event is reported as not handled.
    return false;
}

void LumetraApplication::report(const QString &text)
{
    if (m_errorBox) {
        m_errorBox(text);
        return;
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), text);
}

} // namespace lumetra
