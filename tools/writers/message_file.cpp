// Encodes messages into ".MES" records, keeping every line as the reader will parse it.
#include "message_file.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Encodes each message separately, then writes a three-byte header and the records, zero-padded to
// one common length. This takes two passes, since the longest record must be known before the
// length goes into the header. encodeRecord throws on lines that cannot be stored as given, so a
// single bad message stops the whole file.
bool isControl(char c) {
    // The casts matter where char is signed: a code above 127 would otherwise compare as a
    // negative number.
    return uint8_t(c) == MESSAGE_LINE_END || uint8_t(c) == MESSAGE_END || uint8_t(c) == MESSAGE_CONTINUES ||
           uint8_t(c) == MESSAGE_ANSWER;
}

Bytes encodeRecord(const Message& message) {
    if (message.lines.empty() || message.lines.size() > MESSAGE_MAX_LINES)
        throw std::invalid_argument("a message holds 1 to 38 lines");
    Bytes record;
    // The flags stand ahead of the text, the continuation mark first when both are set, and count
    // towards the record length.
    if (message.continues) record.push_back(MESSAGE_CONTINUES);
    if (message.asksAnswer) record.push_back(MESSAGE_ANSWER);
    for (size_t i = 0; i < message.lines.size(); ++i) {
        const std::string& line = message.lines[i];
        const bool last = i + 1 == message.lines.size();
        if (line.size() > MESSAGE_LINE_WIDTH) throw std::invalid_argument("line longer than 74: " + line);
        // A full line ends by itself; an end mark behind it would make an extra, empty line.
        if (line.size() == MESSAGE_LINE_WIDTH && last)
            throw std::invalid_argument("the last line of a message must stay under 74: " + line);
        // Such a byte inside the text would be read as a mark and split or end the message.
        if (std::any_of(line.begin(), line.end(), isControl))
            throw std::invalid_argument("control character in a message line: " + line);
        record.insert(record.end(), line.begin(), line.end());
        // Lines "AB" and "C" become A, B, line end, C, message end: five bytes.
        if (last)
            record.push_back(MESSAGE_END);
        else if (line.size() < MESSAGE_LINE_WIDTH)
            record.push_back(MESSAGE_LINE_END);
    }
    return record;
}

}  // namespace

Bytes encodeMessageFile(const std::vector<Message>& messages, uint16_t recordLength) {
    if (messages.empty() || messages.size() > 256) throw std::invalid_argument("a message file holds 1 to 256 records");
    std::vector<Bytes> records;
    size_t longest = 0;
    for (const Message& m : messages) {
        records.push_back(encodeRecord(m));
        longest = std::max(longest, records.back().size());
    }
    const size_t length = recordLength ? recordLength : longest;
    // Refusing a length below the longest record also keeps the padding count below from wrapping
    // under zero.
    if (length < longest || length > MESSAGE_MAX_RECORD)
        throw std::invalid_argument("record length must hold every message and stay within 402 bytes");
    Bytes out;
    ByteWriter w(out);
    // 256 records store 255, which just fits the byte; the empty list, which would wrap, was
    // refused above.
    w.u8(uint8_t(messages.size() - 1));
    w.u16(uint16_t(length));
    for (const Bytes& r : records) {
        w.bytes(r);
        w.fill(0, length - r.size());
    }
    return out;
}

bool writeMessageFile(const std::string& path, const std::vector<Message>& messages, uint16_t recordLength) {
    return writeFileBytes(path, encodeMessageFile(messages, recordLength));
}
