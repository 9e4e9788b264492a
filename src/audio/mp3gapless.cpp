/*
 * Reads the encoder delay and end padding that an MP3 records in the LAME tag of its first frame.
 * It skips any ID3v2 tag at the head and finds the first frame sync within the next 4096 bytes. It
 * then steps past the frame header and side information to the Xing/Info tag, and past that tag's
 * optional fields as its flags say. Finally it splits two 12-bit counts out of three bytes. Any
 * step that does not match gives nullopt rather than a guess.
 */
#include "audio/mp3gapless.h"

#include <QFile>

namespace {

// Big-endian; no bounds check, so callers make sure at + 3 lies within b.
unsigned be32(const QByteArray& b, qsizetype at) {
    return (static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 24) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 16) |
           (static_cast<unsigned>(static_cast<unsigned char>(b[at + 2])) << 8) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 3]));
}

// Size of an ID3v2 tag at the start of the file, 0 when there is none.
qsizetype id3Size(const QByteArray& b) {
    if (b.size() < 10 || !b.startsWith("ID3"))
        return 0;
    qsizetype size = 0;
    // The size is synchsafe, 7 bits a byte: bytes 00 00 02 01 give (2 << 7) | 1 = 257, so the tag
    // takes 267 bytes with its header.
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (static_cast<unsigned char>(b[i]) & 0x7F);
    const bool footer = static_cast<unsigned char>(b[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

} // namespace

std::optional<Mp3Padding> readMp3Padding(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray head = file.read(10);
    const qsizetype skip = id3Size(head);
    if (!file.seek(skip))
        return std::nullopt;
    // The info tag lives in the first frame, which starts at the first frame sync.
    const QByteArray b = file.read(4096);
    qsizetype frame = -1;
    // Stopping at i + 4 <= size keeps the whole 4-byte header readable by be32.
    for (qsizetype i = 0; i + 4 <= b.size(); ++i) {
        if (static_cast<unsigned char>(b[i]) == 0xFF &&
            (static_cast<unsigned char>(b[i + 1]) & 0xE0) == 0xE0) {
            frame = i;
            break;
        }
    }
    if (frame < 0)
        return std::nullopt;
    const unsigned header = be32(b, frame);
    const bool mpeg1 = ((header >> 19) & 3) == 3;
    const bool mono = ((header >> 6) & 3) == 3;
    // Side information sits between the frame header and the Xing/Info tag; its size depends on
    // MPEG version and mono, e.g. MPEG-1 stereo puts the tag at frame + 36.
    const qsizetype sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    qsizetype at = frame + 4 + sideInfo;
    if (at + 8 > b.size())
        return std::nullopt;
    const QByteArray tag = b.mid(at, 4);
    if (tag != "Xing" && tag != "Info")
        return std::nullopt;
    const unsigned flags = be32(b, at + 4);
    at += 8;
    if (flags & 1)
        at += 4; // frames
    if (flags & 2)
        at += 4; // bytes
    if (flags & 4)
        at += 100; // seek table
    if (flags & 8)
        at += 4; // quality
    if (at + 24 > b.size())
        return std::nullopt;
    const QByteArray encoder = b.mid(at, 4);
    if (encoder != "LAME" && encoder != "Lavf" && encoder != "Lavc")
        return std::nullopt;
    const qsizetype delays = at + 21;
    // Bytes 24 01 50 give v = 0x240150: start 0x240 = 576, end 0x150 = 336.
    const unsigned v = (static_cast<unsigned>(static_cast<unsigned char>(b[delays])) << 16) |
                       (static_cast<unsigned>(static_cast<unsigned char>(b[delays + 1])) << 8) |
                       static_cast<unsigned>(static_cast<unsigned char>(b[delays + 2]));
    // The decoder's own delay is added at both ends and cancels out of the length.
    return Mp3Padding{static_cast<int>(v >> 12), static_cast<int>(v & 0xFFF)};
}
