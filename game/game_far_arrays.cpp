// The game's static far arrays, reserved here in one fixed order: static initialisers of
// different files run in an order the language leaves open, and where a buffer lies
// decides what the DMA meets. The sample play buffer comes first, at 01000h, where its
// 16000 bytes lie inside one 64 KiB page, so every sample plays as one block.
// Compiled into the game's build of the libraries, whose picture buffers it holds.
#include "game_far_arrays.h"

#include "ems_store.h"
#include "music.h"
#include "screen_buffers.h"

const FarPtr samplePlayBuffer = reserveConventional(EMS_PIECE_SIZE);
const uint16_t MUSIC_BUFFER_SIZE = 12000;
const FarPtr musicBuffer = reserveConventional(MUSIC_BUFFER_SIZE);
const FarPtr pictureBuffers = reserveConventional(PICTURE_BUFFERS_BYTES);
