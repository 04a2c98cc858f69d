// The headless host: virtual time, input from QOR_SCRIPT, snapshots into
// QOR_SNAPSHOT_DIR, audio into QOR_WAV, the time of day from QOR_TIME_OF_DAY, and the
// text console printed to standard output when the program ends. One second of machine
// time after its last event the script is used up, and the program is asked to end.
#pragma once

#include "host.h"

Host* createHeadlessHost();
