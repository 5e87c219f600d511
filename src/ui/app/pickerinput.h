#pragma once

class QComboBox;
class QWidget;

namespace lumetra {

// How the pickers take the operator's input.
class PickerInput
{
public:
    // A click into a date or time picker under root selects the section
    // under the pointer, so typed digits replace it instead of being refused
    // by a full section.
    static void selectSectionOnClick(QWidget *root);

    // A long list drops down as a scrolling list of that many rows; Fusion
    // would otherwise fill the screen with it.
    static void scrollingList(QComboBox *list, int rows = 20);
};

} // namespace lumetra
