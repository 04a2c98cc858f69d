// What the data-set tests share: a working directory of the test's own (the programs'
// loaders open names in the current one) and file access by name.
#pragma once

#include "byte_writer.h"
#include "program_run.h"
#include "work_dir.h"
