/*
 * Keeps each code-filled item's source text in a private item data role and the box's translation
 * context in a dynamic property, and translates through CoreText when no context was given. fill
 * appends without clearing, and its context then applies to every item of the box.
 */
#include "ui/app/listtexts.h"

#include "model/coretext.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace lumetra {

namespace {

constexpr int SourceRole = Qt::UserRole + 7;
const char *const ContextProperty = "lumetraListContext";

QString shown(const QComboBox *box, const QString &source)
{
    const QByteArray context = box->property(ContextProperty).toByteArray();
    // The QByteArray that fill makes from a null context is empty, which selects CoreText.
    if (context.isEmpty())
        return CoreText::translate(source);
    return QCoreApplication::translate(context.constData(), source.toUtf8().constData());
}

int typedItem(const QComboBox *box)
{
    return box->isEditable() ? box->findText(box->currentText(), Qt::MatchExactly) : box->currentIndex();
}

} // namespace

void ListTexts::fill(QComboBox *box, const QStringList &sources, const char *context)
{
    box->setProperty(ContextProperty, QByteArray(context));
    for (const QString &source : sources) {
        box->addItem(shown(box, source));
        box->setItemData(box->count() - 1, source, SourceRole);
    }
}

void ListTexts::retranslate(QComboBox *box)
{
    const QSignalBlocker block(box);
    // Found before relabelling, while the typed text still matches the old captions.
    const int typed = typedItem(box);
    for (int i = 0; i < box->count(); ++i) {
        const QVariant source = box->itemData(i, SourceRole);
        // Items added by other code, with no source, keep their text.
        if (source.isValid())
            box->setItemText(i, shown(box, source.toString()));
    }
    if (box->isEditable() && typed >= 0)
        box->setEditText(box->itemText(typed));
}

QString ListTexts::source(const QComboBox *box)
{
    const int item = typedItem(box);
    if (item >= 0) {
        const QVariant source = box->itemData(item, SourceRole);
        if (source.isValid())
            return source.toString();
    }
    return box->currentText();
}

} // namespace lumetra
