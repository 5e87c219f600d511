/*
 * Keeps a document-wide pixel total against MaxPixels.
 */
#include "content/document/picturebudget.h"

#include <algorithm>

namespace lumetra {

bool PictureBudget::take(QSize size)
{
    const qint64 pixels = qint64(std::max(size.width(), 0)) * std::max(size.height(), 0);
    // Written as a subtraction so the sum cannot overflow; a refusal stays recorded in m_exceeded.
    if (pixels > MaxPixels - m_used) {
        m_exceeded = true;
        return false;
    }
    m_used += pixels;
    return true;
}

QString PictureBudget::message()
{
    return QStringLiteral("文档的图片超过了共 %1 个像素的上限。").arg(MaxPixels);
}

} // namespace lumetra
