/*
 * Prints transfer progress to standard error as one line per program and percentage, dropping
 * updates that would repeat the previous line.
 */
#include "cli/progressprinter.h"

#include "model/coretext.h"

namespace lumetra::cli {

void ProgressPrinter::operator()(const TransferProgress &p)
{
    // A transfer with no maximum is reported as complete rather than asking for a percentage.
    const int percent = p.maximum > 0 ? p.percent() : 100;
    // Many callbacks map to the same whole percent; only a change of program or percent prints.
    if (p.program == m_program && percent == m_percent)
        return;
    m_program = p.program;
    m_percent = percent;
    m_err << CoreText::translate(QStringLiteral("正在下载节目%1").arg(p.program)) << " " << percent << "%\n";
    m_err.flush();
}

} // namespace lumetra::cli
