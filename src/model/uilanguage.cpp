#include "model/uilanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lumetra {

namespace {

const char *const CatalogueName = "lumetra-qt-catalogue";

// The texts Qt's Chinese catalogue leaves in English.
class ChineseMends : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QColorDialog") == 0 && qstrcmp(sourceText, "&HTML:") == 0)
            return QStringLiteral("十六进制(&H)：");
        return QString();
    }
};

void removeCatalogues(QCoreApplication &app)
{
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

} // namespace

bool UiLanguage::apply(Language language)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app)
        removeCatalogues(*app);
    if (language == Language::English) {
        // Qt's texts are English already.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (!app)
        return false;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool found = false;
    // qt_zh_CN gathers every module's catalogue; qtbase alone is the fallback.
    for (const QString &name : {QStringLiteral("qt_zh_CN"), QStringLiteral("qtbase_zh_CN")}) {
        auto *translator = new QTranslator(app);
        if (translator->load(name, folder)) {
            install(translator);
            found = true;
            break;
        }
        delete translator;
    }
    // Installed last, so asked first.
    install(new ChineseMends(app));
    return found;
}

} // namespace lumetra
