#pragma once

#include <QSize>
#include <QString>

namespace lumetra {

// The pixels all pictures of one document may take once decoded (32 M, about
// 128 MB), whatever a file says: a few pictures at the largest side fit, a
// file of hundreds does not fill the memory.
class PictureBudget
{
public:
    static constexpr qint64 MaxPixels = qint64(32) << 20;

    // Takes the pixels of a picture of this size; false, taking nothing,
    // when they do not fit any more.
    bool take(QSize size);
    bool exceeded() const { return m_exceeded; }

    // The message of a document that passed the budget.
    static QString message();

private:
    qint64 m_used = 0;
    bool m_exceeded = false;
};

} // namespace lumetra
