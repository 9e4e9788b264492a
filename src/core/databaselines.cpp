/*
 * Cuts a database file's bytes into line views without copying them, joins lines back with CR LF,
 * and mends a first line that holds bare LFs. The views point into the caller's byte array, which
 * must outlive them.
 */
#include "core/databaselines.h"

#include <cstring>

std::vector<QByteArrayView> DatabaseLines::split(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    const char* data = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        // memchr finds each CR. For "a\r\nb\rc" the lines are "a", "b" and "c". A trailing CR
        // leaves no empty line, because the loop stops once start reaches n.
        const void* cr = std::memchr(data + start, '\r', std::size_t(n - start));
        if (!cr) {
            lines.push_back(bytes.sliced(start));
            break;
        }
        const qsizetype end = static_cast<const char*>(cr) - data;
        lines.push_back(bytes.sliced(start, end - start));
        start = end + 1;
        if (start < n && data[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<QByteArrayView> DatabaseLines::splitLenient(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    // i runs one past the end so the last line, which has no line end after it, is pushed too. An
    // empty span between two line-end bytes is skipped, so CR LF yields no blank line.
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        if (i > start)
            lines.push_back(bytes.sliced(start, i - start));
        start = i + 1;
    }
    return lines;
}

QByteArray DatabaseLines::repairLineEnds(const std::vector<QByteArrayView>& lines) {
    std::vector<QByteArrayView> repaired;
    if (!lines.empty()) {
        const QByteArrayView first = lines.front();
        qsizetype start = 0;
        for (qsizetype i = 0; i <= first.size(); ++i) {
            if (i < first.size() && first[i] != '\n')
                continue;
            if (i < first.size() || i > start)
                repaired.push_back(first.sliced(start, i - start));
            start = i + 1;
        }
        repaired.insert(repaired.end(), lines.begin() + 1, lines.end());
    }
    return join(repaired);
}

QByteArray DatabaseLines::join(const std::vector<QByteArrayView>& lines) {
    qsizetype size = 0;
    for (const QByteArrayView line : lines)
        size += line.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QByteArrayView line : lines) {
        out.append(line);
        out.append("\r\n", 2);
    }
    return out;
}
