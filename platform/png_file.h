// Writes and reads screen images as 8-bit indexed PNG files, so a snapshot keeps the
// exact palette indices and the palette that the screen showed.
#pragma once

#include <string>

#include "screen_image.h"

bool writePng(const std::string& path, const ScreenImage& image);
bool readPng(const std::string& path, ScreenImage& image);   // indexed 8-bit files only
