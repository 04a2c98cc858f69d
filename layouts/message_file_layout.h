// The message file (".MES"): a count byte, a 16-bit record length L and fixed records of
// L bytes, each one message whose lines end with "*", the message with "#"; "|" marks a
// message continued in the next record, "~" one that asks for an answer. tools/ writes
// them, the message reader of the graphics library parses them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t MESSAGE_HEADER_SIZE = 3;    // count byte, then the record length
constexpr std::size_t MESSAGE_MAX_RECORD = 402;   // the longest record the reader keeps
constexpr std::size_t MESSAGE_MAX_LINES = 38;     // lines a reader fills from one record
constexpr std::size_t MESSAGE_LINE_WIDTH = 74;    // a line wraps after this many characters
constexpr uint8_t MESSAGE_LINE_END = '*';
constexpr uint8_t MESSAGE_END = '#';
constexpr uint8_t MESSAGE_CONTINUES = '|';
constexpr uint8_t MESSAGE_ANSWER = '~';
