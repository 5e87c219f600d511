/*
 * Edits the text of the workspace's current zone. The panel fills its input box, face and size
 * boxes, two switches and colour swatches from the zone record. Each user change writes into the
 * record and ends in memo1Change. memo1Change turns the box text into stored GBK, renders it
 * through TextZone with the attached renderer, and shows the pages in the zoom view and the sign
 * pane. Handlers return while Workspace::UiReady is not positive, and signal blockers stop the
 * panel's own updates from coming back into its handlers.
 */
#include "ui/content/textpanel.h"

#include "ui_textpanel.h"

#include "content/ledfontsizes.h"
#include "content/textfaces.h"
#include "content/textlayout.h"
#include "content/textrenderer.h"
#include "content/zonebitmap.h"
#include "model/contentfiles.h"
#include "model/coretext.h"
#include "model/gbk.h"
#include "project/zonepicture.h"
#include "ui/app/listtexts.h"
#include "ui/app/userprompts.h"
#include "ui/content/swatchgroup.h"
#include "ui/layout/editedzonepicture.h"
#include "ui/layout/zoomview.h"
#include "ui/project/templatepreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace lumetra {

namespace {

// The item index as the stored FontSizeIndex means it: a typed text that
// is no entry of the list has none.
int itemIndex(const QComboBox *box)
{
    // An editable box can hold typed text that is no list entry; findText then gives -1. So a
    // typed size such as "13" is stored as -1, not as the index of the item chosen last.
    return box->isEditable() ? box->findText(box->currentText(), Qt::MatchExactly) : box->currentIndex();
}

// Sets the item index without the box's change handler; an index that is
// already shown leaves a typed text alone.
void setItemIndex(QComboBox *box, int index)
{
    // With a typed text shown and a stored index of -1, itemIndex already gives -1, so the typed
    // text stays in the box.
    if (itemIndex(box) == index)
        return;
    const QSignalBlocker block(box);
    // An index outside 0..count()-1, such as -1, clears the selection. The blocker keeps
    // cmbFontChange and cmbFontSizeChange from writing this index back into the zone.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QString memoText(const QByteArray &text)
{
    // The zone stores CR LF line ends and the box uses LF, so "a\r\nb" is shown as two lines
    // "a\nb"; takeTypedText does the reverse.
    return fromGbk(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Far more than any sign shows; beyond it the box would take many seconds to
// lay the text out, so it shows the beginning only, read-only, and the
// zone's text stays whole.
constexpr qsizetype MaxMemoBytes = qsizetype(1) << 20;

bool tooLongForMemo(const QByteArray &text)
{
    return text.size() > MaxMemoBytes;
}

QString shownText(const QByteArray &text)
{
    if (!tooLongForMemo(text))
        return memoText(text);
    // Cuts only between whole GBK characters. If a two-byte character starts at byte 1,048,575,
    // next would be 1,048,577, which is over the limit, so that character is left out rather than
    // split.
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype next = end + gbkCharLength(text, end);
        if (next > MaxMemoBytes)
            break;
        end = next;
    }
    return memoText(text.left(end));
}

QColor ledColour(int colourCode)
{
    // The swatches and the box text take their colour from the renderer's own colour table.
    return QColor::fromRgb(TextRenderer::textColour(colourCode));
}

} // namespace

TextPanel::TextPanel(Workspace &workspace, QWidget *parent)
    : QWidget(parent), m_workspace(workspace), m_ui(std::make_unique<Ui::TextPanel>())
{
    m_ui->setupUi(this);
    m_memo = m_ui->Memo1;
    m_font = m_ui->cmbFont;
    m_fontSize = m_ui->cmbFontSize;
    m_singleLine = m_ui->CheckBox11;
    m_couplet = m_ui->CheckBox13;

    // The boxes are filled before any signal is connected, so setting them up here runs no
    // handler.
    ListTexts::fill(m_font, TextFaces::faceNames());
    ListTexts::fill(m_fontSize, LedFontSizes::offered());
    m_fontSize->setInsertPolicy(QComboBox::NoInsert);
    m_fontSize->setCompleter(nullptr);
    m_fontSize->setEditText(CoreText::translate(LedFontSizes::initialText()));

    m_swatches = new SwatchGroup(this);
    m_swatches->add(ColorRed, m_ui->Panel10, m_ui->Image6, ledColour(ColorRed));
    m_swatches->add(ColorGreen, m_ui->Panel8, m_ui->Image3, ledColour(ColorGreen));
    m_swatches->add(ColorYellow, m_ui->Panel9, m_ui->Image2, ledColour(ColorYellow));
    setTextColour(ColorRed);
    // The box shows the text as the sign does: in its colour on black.
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Base, Qt::black);
    m_memo->setPalette(palette);
    // Reads the face and size boxes just filled, so it must come after ListTexts::fill.
    applyMemoFont();

    connect(m_memo, &QPlainTextEdit::textChanged, this, &TextPanel::memo1Change);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TextPanel::Button1Click);
    connect(m_font, &QComboBox::currentIndexChanged, this, &TextPanel::cmbFontChange);
    // Typed or chosen: the size box changes with its text.
    connect(m_fontSize, &QComboBox::editTextChanged, this, &TextPanel::cmbFontSizeChange);
    connect(m_singleLine, &QCheckBox::toggled, this, &TextPanel::CheckBox11Click);
    connect(m_couplet, &QCheckBox::toggled, this, &TextPanel::CheckBox13Click);
    connect(m_swatches, &SwatchGroup::clicked, this, &TextPanel::swatchClick);
    connect(m_ui->SpeedButton1, &QToolButton::clicked, this, &TextPanel::SpeedButton1Click);
}

TextPanel::~TextPanel() = default;

void TextPanel::attach(TextPanelParts parts)
{
    // Until parts are attached, the renderer, the views and the hooks are empty, and the handlers
    // that need them return early or skip those steps.
    m_parts = std::move(parts);
}

bool TextPanel::zoneSelected() const
{
    const int p = m_workspace.CurrentProgram;
    const int z = m_workspace.CurrentZone;
    // Programs count from 1 to MaxPrograms and zone slots from 1 to ZoneSlots. Handlers that touch
    // the record check this before they index it.
    return p >= 1 && p <= MaxPrograms && z >= 1 && z <= ZoneSlots;
}

TextPanelChoice TextPanel::choice() const
{
    // Face and size are given as their source texts, not as the translated texts shown.
    return {ListTexts::source(m_font), ListTexts::source(m_fontSize), m_couplet->isChecked()};
}

void TextPanel::setSwitches(const ZoneRecord &zone)
{
    // Setting the switches from a record must not run CheckBox11Click or CheckBox13Click, which
    // would write back and render again.
    const QSignalBlocker b1(m_singleLine), b2(m_couplet);
    m_singleLine->setChecked(zone.SingleLine > 0);
    m_couplet->setChecked(zone.YearFormat > 0);
}

void TextPanel::setMemoText(const QByteArray &text)
{
    // Blocking textChanged keeps loading from running memo1Change. The box is read-only over the
    // limit because any edit would store only the shown first megabyte.
    const QSignalBlocker block(m_memo);
    m_memo->setPlainText(shownText(text));
    m_memo->setReadOnly(tooLongForMemo(text));
}

// The box's text as the zone stores it: GBK with CR LF line ends. What GBK
// cannot hold became "?"; the box then shows that too.
QByteArray TextPanel::takeTypedText()
{
    const QString typed = m_memo->toPlainText();
    // Box text with LF becomes CR LF text and is encoded for storage. It is then decoded again to
    // see what the box should show.
    QString lines = typed;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray stored = TextZone::storedText(lines);
    const QString shown = memoText(stored);
    // A difference means some typed character could not be stored. The box is then replaced, and
    // the caret moves to where the text before it ends after the same GBK round trip, clamped to
    // the new length. The blocker stops this replacement from calling memo1Change again.
    if (shown != typed) {
        const int at = m_memo->textCursor().position();
        const int shownAt = int(fromGbk(toGbk(QStringView(typed).left(at))).size());
        const QSignalBlocker block(m_memo);
        m_memo->setPlainText(shown);
        QTextCursor cursor = m_memo->textCursor();
        cursor.setPosition(std::min(shownAt, int(shown.size())));
        m_memo->setTextCursor(cursor);
    }
    return stored;
}

void TextPanel::setTextColour(int colourCode)
{
    // Stores the code, marks its swatch and paints the box text in the matching LED colour.
    m_textColour = colourCode;
    m_swatches->mark(colourCode);
    QPalette palette = m_memo->palette();
    palette.setColor(QPalette::Text, ledColour(colourCode));
    m_memo->setPalette(palette);
}

void TextPanel::restoreColour(int foreColor)
{
    // Whatever the stored ForeColor, the panel ends showing swatchFor(foreColor). A value whose
    // swatch is red leaves the first call as the only one.
    setTextColour(ColorRed);
    if (TextZone::swatchFor(foreColor) != ColorRed)
        setTextColour(TextZone::swatchFor(foreColor));
}

void TextPanel::applyMemoFont()
{
    // The size text is looked up in the LED size table and its point size turned into pixels.
    // Because the box font is set in pixels, its character height follows that table.
    const LedFontSize size = LedFontSizes::lookup(ListTexts::source(m_fontSize));
    QFont font(TextFaces::family(ListTexts::source(m_font)));
    font.setPixelSize(LedFontSizes::pixelSize(size.pointSize));
    m_memo->setFont(font);
}

void TextPanel::report(const Error &error)
{
    QString text = error.text();
    // The subject is added on its own line unless the message already contains it. Without a
    // prompts hook the error is not shown.
    if (!error.subject().isEmpty() && !text.contains(error.subject()))
        text += QStringLiteral("\n") + error.subject();
    if (m_parts.prompts)
        m_parts.prompts().error(m_parts.window, text);
}

// Image1 with the page marks, and in the continuous mode Image100 with the
// slice marks in its place; the marks never reach the file.
void TextPanel::showPages(QImage pages, QImage strip, bool continuous, int zoneWidth, int zoneHeight)
{
    // Page count is rows divided by zone height, rounded down; for example 96 rows at height 32
    // give 3 pages. A height below 1 counts as one page and avoids a division by zero.
    const int pageCount = zoneHeight < 1 ? 1 : pages.height() / zoneHeight;
    ZoneBitmap::drawPageMarks(pages, zoneHeight, pageCount);
    if (!m_parts.zoom)
        return;
    if (continuous) {
        ZoneBitmap::drawSliceMarks(strip, zoneWidth, pageCount);
        m_parts.zoom->showStrip(strip);
    } else {
        m_parts.zoom->showPicture(pages);
    }
}

// After the renderer hook has saved the zone: the zoom views from the file.
// The continuous line is the pages' slices side by side again.
void TextPanel::showSavedPicture()
{
    const Workspace &ws = m_workspace;
    const ZoneRecord &zone = ws.program(ws.CurrentProgram).Zones[ws.CurrentZone];
    const QImage pages = zonePicture(ws, ws.CurrentProgram, ws.CurrentZone);
    // Continuous when manzu gives a positive value for the zone's single-line switch, play mode
    // and stay time.
    const bool continuous = TextLayout::manzu(zone.SingleLine, zone.PlayMode, zone.StayTime) > 0;
    QImage strip;
    // Slice j, made of rows j*H to j*H+H-1, goes to columns j*W onward. For example, pages 64 wide
    // and 96 tall with height 32 give a 192x32 strip. Without a usable width and height the strip
    // stays null.
    if (continuous && zone.Width >= 1 && zone.Height >= 1) {
        const int slices = pages.height() / zone.Height;
        strip = QImage(slices * pages.width(), zone.Height, QImage::Format_RGB32);
        for (int j = 0; j < slices; ++j)
            for (int y = 0; y < zone.Height; ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(pages.constScanLine(j * zone.Height + y)), pages.width(),
                            reinterpret_cast<QRgb *>(strip.scanLine(y)) + j * pages.width());
    }
    showPages(pages, strip, continuous, zone.Width, zone.Height);
}

void TextPanel::memo1Change()
{
    Workspace &ws = m_workspace;
    // Runs only for a selected zone, with a renderer attached and UiReady positive.
    if (ws.UiReady <= 0 || !zoneSelected() || !m_parts.renderer)
        return;
    const QByteArray text = takeTypedText();
    std::optional<ShownTextZone> shown;
    try {
        // The renderer may throw Error. The swatch then returns to the record's colour, the error
        // is reported and nothing new is shown.
        shown = TextZone::memo1Change(*m_parts.renderer, ws, text, choice());
    } catch (const Error &error) {
        restoreColour(ws.currentZone().ForeColor);
        report(error);
        return;
    }
    // An empty result means there is nothing to show for this change.
    if (!shown)
        return;
    const ZoneRecord &zone = ws.currentZone();
    // After rendering, the swatch follows the colour in the record.
    restoreColour(zone.ForeColor);
    // The record is updated, but no new picture came back to show.
    if (!shown->rendered)
        return;
    applyMemoFont();
    // The boxes are set back to the record's indices without running their handlers.
    setItemIndex(m_font, zone.FontIndex);
    setItemIndex(m_fontSize, zone.FontSizeIndex);
    const TextRenderResult &render = shown->render;
    // Page height comes from the render result, width from the zone.
    showPages(render.pages, render.strip, render.continuous, zone.Width, render.Height);
    if (m_parts.signPane)
        showEditedZonePicture(*m_parts.signPane, ws, render.pages);
}

void TextPanel::Button1Click()
{
    Workspace &ws = m_workspace;
    if (!zoneSelected() || !m_parts.renderer)
        return;
    // Unlike the change handlers, this one does not wait for UiReady.
    applyMemoFont();
    TextRenderResult render;
    try {
        render = TextZone::Button1Click(*m_parts.renderer, ws, ws.CurrentProgram, ws.CurrentZone, choice());
    } catch (const Error &error) {
        report(error);
        return;
    }
    showPages(render.pages, render.strip, render.continuous, ws.currentZone().Width, render.Height);
}

void TextPanel::yuelan()
{
    Workspace &ws = m_workspace;
    if (!zoneSelected())
        return;
    // Filling the box edits the zone only while the window is ready.
    {
        const ZoneRecord &zone = ws.currentZone();
        const QString text = shownText(zone.Text);
        // The box is set only when its text differs, so an equal text raises no textChanged and
        // causes no render.
        if (m_memo->toPlainText() != text)
            m_memo->setPlainText(text);
        m_memo->setReadOnly(tooLongForMemo(zone.Text));
    }
    // The box is filled before UiReady changes; the controls below are set after it.
    ws.UiReady = GuardClear;
    const ZoneRecord &zone = ws.currentZone();
    setItemIndex(m_font, zone.FontIndex);
    setItemIndex(m_fontSize, zone.FontSizeIndex);
    restoreColour(zone.ForeColor);
    applyMemoFont();
    // A zone that cannot be rendered says so; the selection goes on.
    if (m_parts.renderZone) {
        try {
            m_parts.renderZone(ws.CurrentProgram, ws.CurrentZone);
        } catch (const Error &error) {
            report(error);
        }
    }
    showSavedPicture();
}

void TextPanel::Open()
{
    Workspace &ws = m_workspace;
    if (!zoneSelected())
        return;
    // Status panel 6 holds the text file's path, and only for .txt content.
    ws.StatusPanels[6].clear();
    const ZoneRecord &zone = ws.currentZone();
    if (zone.ContentFile.isEmpty()) {
        setMemoText(QByteArray());
        // With no content file the black picture covers ContentHeight rows, or Height when
        // ContentHeight is not positive, and is at least 1x1. It is written as the zone's bitmap
        // and also shown on the sign pane.
        const int rows = zone.ContentHeight > 0 ? zone.ContentHeight : zone.Height;
        QImage black(std::max(1, zone.Width), std::max(1, rows), QImage::Format_RGB32);
        black.fill(Qt::black);
        try {
            ZoneBitmap::writeForZone(ws, ws.CurrentProgram, ws.CurrentZone, black);
        } catch (const Error &error) {
            report(error);
        }
        showPages(black, QImage(), false, zone.Width, zone.Height);
        if (m_parts.signPane)
            m_parts.signPane->setZonePicture(ws.currentProgram().Template, ws.CurrentZone, black);
    } else {
        const QString name = bareFileName(zone.ContentFile);
        // Only a .txt content file fills the box from the zone's text; other content leaves it
        // empty before yuelan.
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
            setMemoText(zone.Text);
            if (tooLongForMemo(zone.Text))
                m_parts.prompts().error(
                    m_parts.window,
                    tr("这个分区的文本太长（%1 字节），这里只显示前面 1 MB，不能编辑。").arg(zone.Text.size()));
            ws.StatusPanels[6] = ws.ProjectFolder + name;
        } else {
            setMemoText(QByteArray());
        }
        yuelan();
    }
    // Called last, after panel 6 holds its final text.
    if (m_parts.statusChanged)
        m_parts.statusChanged();
}

void TextPanel::cmbFontChange()
{
    Workspace &ws = m_workspace;
    if (ws.UiReady <= 0 || !zoneSelected())
        return;
    applyMemoFont();
    // Both indices are stored, since the size box may hold a typed text that maps to -1.
    ZoneRecord &zone = ws.currentZone();
    zone.FontIndex = itemIndex(m_font);
    zone.FontSizeIndex = itemIndex(m_fontSize);
    memo1Change();
}

void TextPanel::cmbFontSizeChange()
{
    Workspace &ws = m_workspace;
    if (ws.UiReady <= 0 || !zoneSelected())
        return;
    // A text the table does not recognise keeps the last recognised point size, which is 9 before
    // any.
    const LedFontSize size = LedFontSizes::lookup(ListTexts::source(m_fontSize));
    if (size.recognised)
        m_pointSize = size.pointSize;
    QFont font = m_memo->font();
    font.setPixelSize(LedFontSizes::pixelSize(m_pointSize));
    m_memo->setFont(font);
    ZoneRecord &zone = ws.currentZone();
    zone.FontIndex = itemIndex(m_font);
    zone.FontSizeIndex = itemIndex(m_fontSize);
    memo1Change();
}

void TextPanel::CheckBox11Click()
{
    Workspace &ws = m_workspace;
    if (ws.UiReady <= 0 || !zoneSelected())
        return;
    // Stored as 1 or 0, and setSwitches reads any positive value as on.
    ws.currentZone().SingleLine = m_singleLine->isChecked() ? 1 : 0;
    memo1Change();
}

void TextPanel::CheckBox13Click()
{
    Workspace &ws = m_workspace;
    if (ws.UiReady <= 0 || !zoneSelected())
        return;
    ws.currentZone().YearFormat = m_couplet->isChecked() ? 1 : 0;
    memo1Change();
}

void TextPanel::swatchClick(int colourCode)
{
    // The colour is shown even with no zone selected; memo1Change then returns without rendering.
    setTextColour(colourCode);
    if (zoneSelected())
        m_workspace.currentZone().ForeColor = colourCode;
    memo1Change();
}

void TextPanel::SpeedButton1Click()
{
    if (!m_parts.prompts)
        return;
    const QString path = m_parts.prompts().openTextFile(m_parts.window, m_workspace.ProjectFolder);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_parts.prompts().error(m_parts.window,
                                QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, file.errorString()));
        return;
    }
    // A file larger than MaxMemoBytes is refused before it is read.
    if (file.size() > MaxMemoBytes) {
        m_parts.prompts().error(m_parts.window,
                                tr("文件 \"%1\" 太大（%2 字节），不能读入。").arg(path).arg(file.size()));
        return;
    }
    QByteArray text = file.readAll();
    // A final line end is no line of the text.
    if (text.endsWith("\r\n"))
        text.chop(2);
    // Not blocked: textChanged runs memo1Change, which stores and renders the file's text.
    m_memo->setPlainText(memoText(text));
}

void TextPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The generated form is translated again, and the two boxes get their item texts again
        // from their source texts.
        m_ui->retranslateUi(this);
        ListTexts::retranslate(m_font);
        ListTexts::retranslate(m_fontSize);
    }
    QWidget::changeEvent(event);
}

} // namespace lumetra
