/*
 * Checks a screen size against the smallest allowed size and the usable columns and rows of
 * FramePlanes. It returns an empty string or a Chinese message, and require throws that message as
 * Error.
 */
#include "model/screenbounds.h"

#include "model/error.h"
#include "model/frameplanes.h"
#include "model/records.h"

namespace lumetra {

QString ScreenBounds::problem(int width, int height)
{
    const bool widthFits = width >= Smallest && width <= FramePlanes::UsableColumns;
    const bool heightFits = height >= Smallest && height <= FramePlanes::UsableRows;
    if (widthFits && heightFits)
        return QString();
    // Both ranges are named even when only one side is out. For example, 2000×16 fails on width
    // alone.
    return QStringLiteral("显示屏大小 %1×%2（宽×高）超出了控制卡的范围：宽度须在 %3…%4 之间，高度须在 %3…%5 之间。")
        .arg(width)
        .arg(height)
        .arg(Smallest)
        .arg(FramePlanes::UsableColumns)
        .arg(FramePlanes::UsableRows);
}

QString ScreenBounds::problem(const DisplaySettings &settings)
{
    return problem(settings.ScreenWidth, settings.ScreenHeight);
}

void ScreenBounds::require(const DisplaySettings &settings)
{
    const QString text = problem(settings);
    if (!text.isEmpty())
        throw Error(text);
}

} // namespace lumetra
