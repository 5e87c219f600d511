// The native document reader alone on arbitrary bytes: nothing may crash or
// hang; a document it accepts is laid out at a zone width and must write and
// read back again.
#include "content/document/nativedocument.h"
#include "model/error.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

using namespace lumetra;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    try {
        NativeDocument::deserialize(document, bytes);
    } catch (const Error &) {
        return 0;
    }
    document.setTextWidth(128);
    (void)document.size();
    QTextDocument again;
    try {
        NativeDocument::deserialize(again, NativeDocument::serialize(document));
    } catch (const Error &) {
        std::abort(); // what was accepted must be written readably
    }
    return 0;
}
