#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lumetra {

class ControllerPort;
class UserPrompts;
class Workspace;
struct CommandOutcome;

// What the control dialogs share with the window: the display, the port the
// commands go through, the fixed default project file, the message boxes and
// the status bar.
struct ControlContext
{
    Workspace *workspace = nullptr;
    ControllerPort *port = nullptr;
    QString defaultProject;
    std::function<UserPrompts &()> prompts;
    // Says in the status bar, without a box, that the named command went through.
    std::function<void(const QString &command)> commandDone;

    void done(const QString &command) const
    {
        if (commandDone)
            commandDone(command);
    }
    // An answered command as done; otherwise its message, if it has one, in a box over parent.
    void report(QWidget *parent, const CommandOutcome &outcome, const QString &command) const;
};

} // namespace lumetra
