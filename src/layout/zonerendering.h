#pragma once

#include "content/planetransfer.h"

#include <QString>

#include <memory>

class QTextDocument;

namespace lumetra {

class ClockRenderer;
class TextRenderer;
class Workspace;

// A zone drawn as the editor shows it.
struct ZoneView
{
    bool rendered = false; // false: no picture made (no document, unknown kind)
    int pages = 0;
    int contentHeight = 0;
    QString bitmapPath;
    // Picture zones: where the document is, and what went wrong reading it.
    QString documentPath;
    bool documentMissing = false;
    bool documentLoaded = false; // a ".zvf", ".zvc" or ".rtf" was read
    bool importFailed = false;
    QString importMessage; // "文件读错误。" and the limit a document passed
    QString importLimit;   // the limit alone
};

// Rendering a zone by its kind, once for the window, lumetra-cli and the send.
// show() draws what the editor shows (clocks with sample digits) and saves the
// zone bitmap; transfer() draws what the card receives (clocks with blank
// places) into the planes and writes no file, so a send never changes what
// the editor's pictures show.
class ZoneRendering
{
public:
    ZoneRendering();
    ~ZoneRendering();
    ZoneRendering(const ZoneRendering &) = delete;
    ZoneRendering &operator=(const ZoneRendering &) = delete;

    // Shared with the zone panels, so they keep the same glyph caches.
    const std::shared_ptr<TextRenderer> &textRenderer() const { return m_text; }
    const std::shared_ptr<ClockRenderer> &clockRenderer() const { return m_clock; }
    // The hidden document every rich-text zone is laid out in.
    const std::shared_ptr<QTextDocument> &document() const { return m_document; }

    ZoneView show(Workspace &workspace, int program, int slot);

    // Program from 1. A zone without a content file is skipped, as is a
    // picture zone whose document is missing; a picture zone whose import
    // failed is drawn from what was read, with the import message.
    TransferResult transfer(Workspace &workspace, int program, int slot);

private:
    std::shared_ptr<TextRenderer> m_text;
    std::shared_ptr<ClockRenderer> m_clock;
    std::shared_ptr<QTextDocument> m_document;
};

} // namespace lumetra
