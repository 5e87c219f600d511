#include "content/document/documentbudget.h"

#include "content/document/documenttree.h"

#include <algorithm>

namespace lumetra {

namespace {

using Counts = DocumentBudget::Counts;

bool over(const Counts &c)
{
    return c.characters > DocumentBudget::MaxCharacters || c.paragraphs > DocumentBudget::MaxParagraphs ||
           c.runs > DocumentBudget::MaxRuns || c.cells > DocumentBudget::MaxTableCells;
}

// Stops as soon as a limit is passed: the counts of a hostile tree never
// grow beyond it, and no weight overflows.
void count(const std::vector<DocNode> &nodes, int depth, Counts &c)
{
    for (const DocNode &node : nodes) {
        if (over(c))
            return;
        if (node.kind == DocNode::Kind::Table) {
            if (!node.table)
                continue;
            // Every place of the grid is built and laid out, spanned or not.
            const qint64 places = qint64(std::max(node.table->rows, 0)) * std::max(node.table->columns, 0);
            c.cells += std::min(places, DocumentBudget::MaxTableCells + 1) << std::min(depth, 20);
            for (const DocCell &cell : node.table->cells) {
                count(cell.content, depth + 1, c);
                if (over(c))
                    return;
            }
            continue;
        }
        ++c.paragraphs;
        c.characters += 1;
        c.runs += qint64(node.runs.size());
        for (const DocRun &run : node.runs)
            c.characters += run.text.size();
    }
}

} // namespace

QString DocumentBudget::check(const DocTree &tree)
{
    Counts c;
    count(tree.body, 0, c);
    return check(c);
}

QString DocumentBudget::check(const Counts &c)
{
    if (c.characters > MaxCharacters)
        return QStringLiteral("文档超过了 %1 个字符的上限。").arg(MaxCharacters);
    if (c.paragraphs > MaxParagraphs)
        return QStringLiteral("文档超过了 %1 个段落的上限。").arg(MaxParagraphs);
    if (c.runs > MaxRuns)
        return QStringLiteral("文档超过了 %1 段不同格式文字的上限。").arg(MaxRuns);
    if (c.cells > MaxTableCells)
        return QStringLiteral("文档的表格超过了 %1 个单元格的上限（嵌套的表格每深一层加倍计算）。").arg(MaxTableCells);
    return QString();
}

} // namespace lumetra
