#pragma once

#include <QStringList>

class QComboBox;

namespace lumetra {

// List entries filled in code: each item keeps its source text (the Chinese
// one, which the model and the parsers know) and shows it in the chosen
// language. Retranslating keeps the index and the typed text and fires no
// change handler.
class ListTexts
{
public:
    // context: the translation context of the entries; none for the
    // libraries' texts (CoreText).
    static void fill(QComboBox *box, const QStringList &sources, const char *context = nullptr);
    static void retranslate(QComboBox *box);
    // The source text of what the box shows: the chosen item's, or for a
    // typed text that names an item in the shown language, that item's;
    // anything else typed as it is.
    static QString source(const QComboBox *box);
};

} // namespace lumetra
