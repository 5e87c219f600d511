/*
 * Collects one RTF \pict group and turns it into an image for the document. The reader passes each
 * control word of the group to controlWord, which records the kind, sizes and scales, and the
 * group's data to addHex or addBinary, which gather raw bytes in m_data. finish then decodes PNG
 * or JPEG within the picture budget, or else paints a grey outline frame of the picture's size.
 * displaySize turns the goal size in twips, or the pixels when no goal is given, into document
 * pixels and applies the percent scales.
 */
#include "content/rtf/rtfpicture.h"

#include "content/document/picturebudget.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace lumetra {

bool RtfPicture::controlWord(const QByteArray &word, bool hasParameter, int parameter)
{
    const int value = hasParameter ? parameter : 0;
    if (word == "pngblip") {
        m_kind = Kind::Png;
    } else if (word == "jpegblip") {
        m_kind = Kind::Jpeg;
    } else if (word == "emfblip" || word == "wmetafile" || word == "macpict" || word == "pmmetafile" ||
               word == "dibitmap" || word == "wbitmap") {
        m_kind = Kind::Metafile;
    } else if (word == "picw") {
        // Sizes are kept within 0 to 1<<20 (1048576). A word without a parameter counts as 0.
        m_width = std::clamp(value, 0, 1 << 20);
    } else if (word == "pich") {
        m_height = std::clamp(value, 0, 1 << 20);
    } else if (word == "picwgoal") {
        m_goalWidth = std::clamp(value, 0, 1 << 20);
    } else if (word == "pichgoal") {
        m_goalHeight = std::clamp(value, 0, 1 << 20);
    } else if (word == "picscalex") {
        // Scales are percent, from 1 to 10000: \picscalex50 halves the width in displaySize.
        m_scaleX = std::clamp(value, 1, 10000);
    } else if (word == "picscaley") {
        m_scaleY = std::clamp(value, 1, 10000);
    } else {
        return false;
    }
    return true;
}

void RtfPicture::addHex(QByteArrayView text)
{
    // Two hex digits make one byte, so about half the text's length is added.
    m_data.reserve(m_data.size() + text.size() / 2);
    for (const char c : text) {
        int h;
        if (c >= '0' && c <= '9')
            h = c - '0';
        else if (c >= 'a' && c <= 'f')
            h = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            h = c - 'A' + 10;
        else
            continue; // spaces and stray characters between the digits
        // m_nibble carries a lone high digit from one call to the next, so a byte split across two
        // text tokens, "8" then "9", still gives 0x89.
        if (m_nibble < 0) {
            m_nibble = h;
        } else {
            m_data.append(char(m_nibble * 16 + h));
            m_nibble = -1;
        }
    }
}

void RtfPicture::addBinary(QByteArrayView bytes)
{
    m_data.append(bytes);
}

QSize RtfPicture::displaySize(QSize pixels) const
{
    // The goal size is what the writer meant; without it the picture's own
    // pixels (a metafile's \picw is in hundredths of a millimetre).
    double w = m_goalWidth > 0 ? m_goalWidth / 15.0 : pixels.width();
    double h = m_goalHeight > 0 ? m_goalHeight / 15.0 : pixels.height();
    // Goal twips become pixels at 96 per inch (1440 / 96 = 15): \picwgoal1500 gives 100 pixels,
    // and \picscalex50 then makes it 50.
    w = w * m_scaleX / 100.0;
    h = h * m_scaleY / 100.0;
    // Each side is rounded and kept within 1..MaxSide, so even a picture of size zero gets a
    // one-pixel box.
    return QSize(std::clamp(int(std::lround(w)), 1, MaxSide), std::clamp(int(std::lround(h)), 1, MaxSide));
}

bool RtfPicture::finish(QImage &image, QSize &size, PictureBudget &budget) const
{
    if (m_kind == Kind::Png || m_kind == Kind::Jpeg) {
        QBuffer buffer;
        buffer.setData(m_data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, m_kind == Kind::Png ? "png" : "jpeg");
        // The size is asked for before read(), so a picture over MaxSide, or one the budget
        // refuses, is never decoded.
        const QSize pixels = reader.size();
        if (pixels.isValid() && pixels.width() <= MaxSide && pixels.height() <= MaxSide && budget.take(pixels)) {
            image = reader.read();
            if (!image.isNull()) {
                // The display size comes from the decoded pixels unless a goal size was given.
                size = displaySize(image.size());
                return true;
            }
        }
    }
    // An empty frame of the picture's size.
    QSize pixels(m_width, m_height);
    // A metafile's \picw and \pich are hundredths of a millimetre, 2540 to the inch, so a width of
    // 2540 becomes 96 pixels.
    if (m_kind == Kind::Metafile)
        pixels = QSize(int(m_width * 96.0 / 2540.0), int(m_height * 96.0 / 2540.0));
    size = displaySize(pixels);
    // The frame is drawn small for a huge picture and scaled up by the layout;
    // past the budget not even that.
    const QSize frame = size.boundedTo(QSize(1024, 1024));
    // Once the budget reports it is exceeded, not even a frame is drawn, and the picture has no
    // image.
    if (budget.exceeded() || !budget.take(frame)) {
        image = QImage();
        return false;
    }
    image = QImage(frame, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(0, 0, frame.width() - 1, frame.height() - 1);
    // A frame standing in for PNG or JPEG that did not decode gives false; a frame for a metafile
    // or an unknown kind gives true.
    return m_kind != Kind::Png && m_kind != Kind::Jpeg;
}

} // namespace lumetra
