#pragma once

#include "model/records.h"

#include <QByteArray>

#include <initializer_list>
#include <variant>
#include <vector>

namespace lumetra {

class IniDocument;

// A field of the display record and where the project file keeps it. Every
// writer of display keys (the project file, the hardware, brightness, timer
// and port settings) and the virtual card's reader go through this table.
using DisplayField = std::variant<int32_t DisplayRecord::*, uint8_t DisplayRecord::*, QByteArray DisplayRecord::*>;

struct DisplayKey
{
    QByteArray section;
    QByteArray key;
    DisplayField field;
    QByteArray fallback;
    bool always; // read from every project file, not only Project.zvp
};

// The display sections in the order they are written.
const std::vector<DisplayKey> &displayKeys();

// The entry of one field; every field of the record named here has one.
const DisplayKey &displayKey(const DisplayField &field);

// The field's value as the file holds it: decimal for numbers, bytes for texts.
QByteArray displayValueText(const DisplayRecord &display, const DisplayField &field);

// Writes the given fields of the display into the document.
void writeDisplayFields(IniDocument &ini, const DisplayRecord &display, std::initializer_list<DisplayField> fields);

} // namespace lumetra
