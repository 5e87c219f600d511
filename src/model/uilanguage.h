#pragma once

namespace lumetra {

enum class Language { Chinese, English };

// Qt's own texts (standard buttons, the colour, font and file dialogs, the
// calendar's month and day names) follow the program's language, whatever
// the system's locale.
class UiLanguage
{
public:
    // Sets the default locale and installs Qt's catalogue for the language
    // into the running application, in place of the one installed before.
    // Widgets made afterwards take the locale. False when the catalogue is
    // missing: Qt's texts then stay English.
    static bool apply(Language language = Language::Chinese);
};

} // namespace lumetra
