#pragma once

#include "cli/command.h"

namespace lumetra::cli {

// check PROJECT: what will not reach the sign as the editor shows it, one
// line each on standard output; exit 1 when there is anything.
class CheckCommand : public Command
{
public:
    int run(CliContext &context, const QStringList &args) override;

    // The same lines on standard error before a send or an export of the
    // project loaded in context; true when there were any.
    static bool warn(CliContext &context);
};

} // namespace lumetra::cli
