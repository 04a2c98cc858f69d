// The creator's static far arrays, reserved here in one fixed order (static initialisers
// of different files run in an order the language leaves open). Compiled into the
// creator's build of the libraries.
#include "music.h"
#include "screen_buffers.h"

const uint16_t MUSIC_BUFFER_SIZE = 20000;
const FarPtr musicBuffer = reserveConventional(MUSIC_BUFFER_SIZE);
const FarPtr pictureBuffers = reserveConventional(PICTURE_BUFFERS_BYTES);
