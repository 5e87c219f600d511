#pragma once

#include <QString>

namespace lumetra {

struct DocTree;

// What one document may hold so that building, laying out and painting it
// stay within a few seconds, whatever a file says. Far beyond what a sign
// shows: 4096 rows of the smallest text hold about a hundred thousand
// characters. Tables count each cell twice for every table it sits in,
// since every level of nesting lays its cells out again.
class DocumentBudget
{
public:
    static constexpr qint64 MaxCharacters = 1000000;
    static constexpr qint64 MaxParagraphs = 50000;
    static constexpr qint64 MaxRuns = 200000; // pieces of text in one format
    static constexpr qint64 MaxTableCells = 16384;

    struct Counts
    {
        qint64 characters = 0;
        qint64 paragraphs = 0;
        qint64 runs = 0;
        qint64 cells = 0; // weighted by nesting
    };

    // Empty when the tree fits, else the message naming the limit it passed.
    static QString check(const DocTree &tree);
    // The same for counts a reader keeps as it goes.
    static QString check(const Counts &counts);
};

} // namespace lumetra
