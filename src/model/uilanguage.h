#pragma once

#include <QString>

namespace lumetra {

enum class Language { Chinese, English };

// One place loads everything a language needs: the program's own catalogue
// (its Chinese texts are the source, English ships as a translation) and
// Qt's own texts (standard buttons, the colour, font and file dialogs, the
// calendar's month and day names), whatever the system's locale.
class UiLanguage
{
public:
    // Sets the default locale and installs the catalogues for the language
    // into the running application, in place of those installed before.
    // Widgets made afterwards take the locale; those alive get LanguageChange.
    // False when a catalogue is missing: its texts then stay in their source
    // language.
    static bool apply(Language language = Language::Chinese);
    // The language applied last (Chinese before any).
    static Language current();

    // The choice made in the editor's menu, kept for the next start in the
    // settings of "Lumetra"; Chinese when none was made.
    static Language remembered();
    static void remember(Language language);

    // "en" or "zh", as --lang takes them; false for anything else.
    static bool fromCode(const QString &code, Language &language);
    static QString code(Language language);
};

} // namespace lumetra
