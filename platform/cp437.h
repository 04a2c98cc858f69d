// Code page 437, the character set of the PC's text mode and of the programs' German
// texts (the umlauts lie above 127), mapped to Unicode for the hosts' fonts and terminals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

char32_t cp437ToUnicode(uint8_t ch);

// The UTF-8 form of a string of code page 437 bytes.
std::string cp437ToUtf8(const char* text);

// The code page 437 byte of a Unicode character, 0 when the page has none.
uint8_t unicodeToCp437(char32_t ch);
