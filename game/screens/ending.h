// The picture show that ends a won game: pictures 0..13 of the bank "RPGS.001" but 3,
// with two songs, dissolves and two pictures rising from the bottom. A right click at the
// very end plays it again.
#pragma once

void playEnding();
