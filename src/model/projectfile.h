#pragma once

#include "model/workspace.h"

#include <QString>
#include <QStringList>

namespace lumetra {

class IniDocument;

// Reads a project file into the current display. Display settings are read
// only from a file named Project.zvp (any case); the program counts always.
// The load works on a copy: on an error (a value that is no decimal integer,
// an unreadable file, UTF-16 text) it throws Error and the workspace is
// unchanged. Returns what the user should hear of a load that went through:
// a count outside its range and read as the nearest, UTF-8 text.
QStringList LoadProject(Workspace &workspace, const QString &path);
QStringList LoadProject(WorkspaceState &state, const QString &path);

// Writes the current display and its programs into the file, keeping every
// section and key it does not own, and the text files of all text zones.
// Every file is written whole or not at all; on an error it throws Error
// naming the file and the workspace is as before.
void SaveProject(Workspace &workspace, const QString &path);

// The file commands ("新建", "打开", "保存", "另存为") as operations on the
// model; their dialogs belong to the window. openProjectFile warns as
// LoadProject does; saveOpenProject writes to ProjectPath.
void newProject(Workspace &workspace);
QStringList openProjectFile(Workspace &workspace, const QString &path);
void saveOpenProject(Workspace &workspace);
void saveProjectAs(Workspace &workspace, const QString &path);

// The network section ("网络通讯": "地址", "端口") of the display, written
// once an address was set or the section is in the file already, so that
// projects without one keep their bytes.
void writeNetworkKeys(IniDocument &ini, const DisplayRecord &display);

// True for a file named Project.zvp, compared without regard to case.
bool isDefaultProjectName(const QString &path);

} // namespace lumetra
