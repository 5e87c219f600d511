#pragma once

#include <QString>

namespace lumetra {

// The libraries speak Chinese: their messages, list entries and status texts
// are the system's own and reach files, frames and lumetra-cli's result
// lines unchanged. Where a person reads them (the window, lumetra-cli's
// standard error) they go through here and come out in the chosen language.
class CoreText
{
public:
    // The text in the installed catalogue's language: a known text as a
    // whole, a known message with its values (the values translated where
    // they are known texts themselves), or line by line; anything else as it is.
    static QString translate(const QString &text);
};

} // namespace lumetra
