// One run of `quillory`: parse the command line, prepare the data folder, boot the engine on a backend, run
// the frames and write the run's report line.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "app/options.h"

namespace app {

// The whole program below main(): returns the exit code (0 done, 1 the run failed, 2 bad arguments). The
// report line and --help go to out, messages about the arguments to err; log lines go to standard error.
int Main(std::span<const std::string_view> args, const OptionEnvironment& environment, std::ostream& out,
         std::ostream& err);

// Runs with parsed options; returns the exit code.
int Run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
