/*
 * Tracks the interface language in a file-local variable and stores the user's choice in
 * QSettings. Every translator it installs is tagged with one object name, so each apply first
 * removes the set installed before. English loads the program's own catalogue from the resources.
 * Chinese loads Qt's Chinese catalogue plus a small translator for texts that catalogue leaves in
 * English.
 */
#include "model/uilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace lumetra {

namespace {

// This object name marks each translator installed here, so removeCatalogues removes only these
// and leaves any others alone.
const char *const CatalogueName = "lumetra-catalogue";

// apply sets this even when no application exists or a catalogue fails to load, so current reports
// the language that was asked for.
Language currentLanguage = Language::Chinese;

// The texts Qt's Chinese catalogue leaves in English.
class ChineseMends : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // No file is ever loaded into this translator, so QTranslator would report it empty. It
    // answers through translate instead.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Returning an empty QString means "no text here", and Qt goes on asking the other
        // installed translators.
        if (qstrcmp(context, "QColorDialog") == 0 && qstrcmp(sourceText, "&HTML:") == 0)
            return QStringLiteral("十六进制(&H)：");
        return QString();
    }
};

void removeCatalogues(QCoreApplication &app)
{
    // Only direct children of the application that carry the tag are found. Each one is
    // uninstalled before it is deleted.
    for (QTranslator *old : app.findChildren<QTranslator *>(QLatin1String(CatalogueName), Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

void install(QTranslator *translator)
{
    translator->setObjectName(QLatin1String(CatalogueName));
    QCoreApplication::installTranslator(translator);
}

bool installQtChinese(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qt_zh_CN gathers every module's catalogue; qtbase alone is the fallback.
    for (const QString &name : {QStringLiteral("qt_zh_CN"), QStringLiteral("qtbase_zh_CN")}) {
        // The translator is parented to the application so that removeCatalogues can find it
        // later. When the load fails it is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(name, folder)) {
            install(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace

bool UiLanguage::apply(Language language)
{
    currentLanguage = language;
    QCoreApplication *app = QCoreApplication::instance();
    // Before a QCoreApplication exists, only the locale and the remembered language change, and
    // the call returns false.
    if (app)
        removeCatalogues(*app);
    if (language == Language::English) {
        // Qt's texts are English already; the program's come from its catalogue.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        if (!app)
            return false;
        auto *english = new QTranslator(app);
        if (!english->load(QStringLiteral(":/translations/lumetra_en.qm"))) {
            delete english;
            return false;
        }
        install(english);
        return true;
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (!app)
        return false;
    // ChineseMends is installed even when Qt's catalogue is missing; the return value reports only
    // that catalogue.
    const bool found = installQtChinese(*app);
    // Installed last, so asked first.
    install(new ChineseMends(app));
    return found;
}

Language UiLanguage::current()
{
    return currentLanguage;
}

Language UiLanguage::remembered()
{
    Language language = Language::Chinese;
    // fromCode leaves language untouched for an empty or unknown value, so a missing setting
    // yields Chinese.
    fromCode(
        QSettings(QStringLiteral("Lumetra"), QStringLiteral("Lumetra")).value(QStringLiteral("language")).toString(),
        language);
    return language;
}

void UiLanguage::remember(Language language)
{
    QSettings(QStringLiteral("Lumetra"), QStringLiteral("Lumetra"))
        .setValue(QStringLiteral("language"), code(language));
}

bool UiLanguage::fromCode(const QString &code, Language &language)
{
    if (code == QLatin1String("en"))
        language = Language::English;
    else if (code == QLatin1String("zh"))
        language = Language::Chinese;
    else
        return false;
    return true;
}

QString UiLanguage::code(Language language)
{
    // Any language other than English maps to "zh".
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

} // namespace lumetra
