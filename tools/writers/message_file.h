// The message file (".MES"): a count byte, a 16-bit record length L and fixed records
// of L bytes, each one message whose lines end with "*", the message with "#"; "|" marks
// a message continued in the next record, "~" one that asks for an answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"

constexpr size_t MESSAGE_HEADER_SIZE = 3;         // count byte, then the record length
constexpr size_t MESSAGE_MAX_RECORD = 402;        // the reader's record buffer
constexpr size_t MESSAGE_MAX_LINES = 38;
constexpr size_t MESSAGE_LINE_WIDTH = 74;         // a line wraps after this many characters
constexpr uint8_t MESSAGE_LINE_END = '*';
constexpr uint8_t MESSAGE_END = '#';
constexpr uint8_t MESSAGE_CONTINUES = '|';
constexpr uint8_t MESSAGE_ANSWER = '~';

struct Message {
    std::vector<std::string> lines;   // program character set (code page 437), no control characters
    bool continues = false;           // the next record goes on with this message
    bool asksAnswer = false;          // a question that wants an answer
};

// The count byte holds the highest record index (records - 1): the reader clamps any
// index above it to it, so even a wrong index stays inside the file. recordLength 0
// takes the longest encoded message. Throws on a message the reader would show
// differently from its lines.
Bytes encodeMessageFile(const std::vector<Message>& messages, uint16_t recordLength = 0);
bool writeMessageFile(const std::string& path, const std::vector<Message>& messages, uint16_t recordLength = 0);
