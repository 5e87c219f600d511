#pragma once

#include <QString>

namespace lumetra {

struct DisplaySettings;

// The sign sizes a send, an export or the planes can serve: a screen of 8 to
// 1472 columns and 8 to 6144 rows, as the frame planes hold them. Checked
// before any work, so that an impossible size is reported instead of
// sending nothing, or allocating without end.
class ScreenBounds
{
public:
    static constexpr int Smallest = 8;

    // Empty when the size fits, else the message that stops the command.
    static QString problem(int width, int height);
    static QString problem(const DisplaySettings &settings);
    // Throws Error with the message when the size does not fit.
    static void require(const DisplaySettings &settings);
};

} // namespace lumetra
