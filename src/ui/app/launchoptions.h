#pragma once

#include "model/uilanguage.h"

#include <QString>
#include <QStringList>

namespace lumetra {

// The editor's command line:
// lumetra [--home DIR] [--port P] [--no-splash] [--lang en|zh] [FILE.zvp] | --help | --version
struct LaunchOptions
{
    QString home;
    QString port;
    QString file; // a project to open after the home's default one
    bool splash = true;
    // --lang: the language for this run, over the one chosen in the menu.
    bool languageGiven = false;
    Language language = Language::Chinese;
    bool help = false;
    bool version = false;
    QString error; // bad usage; empty when every word was understood

    // args: the words after the program's name.
    static LaunchOptions parse(const QStringList &args);
    static QString usage();
};

} // namespace lumetra
