#include "history/frequencylist.h"

#include "history/programlogreader.h"

#include <limits>

FrequencyList::Item FrequencyList::parse(QStringView line) {
    Item item;
    const QStringView start = line.trimmed();
    for (QChar c : start) {
        if (c < u'0' || c > u'9')
            break;
        // A count past any real one is kept at a value that still reads as too big.
        if (item.count < std::numeric_limits<int>::max())
            item.count = item.count * 10 + (c.unicode() - u'0');
    }
    const qsizetype gap = line.indexOf(u"    ");
    if (gap >= 0) {
        item.name = line.sliced(gap + 4).toString();
        item.usable = !item.name.trimmed().isEmpty();
    }
    return item;
}

bool FrequencyList::read(const QString& path, std::vector<Item>& items) {
    items.clear();
    ProgramLogReader::Contents contents;
    if (!ProgramLogReader::read(path, contents))
        return false;
    // A trailing empty line (Save ends the text with a line break) is no item.
    QStringList& lines = contents.lines;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    items.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        items.push_back(parse(line));
    return true;
}

int FrequencyList::commonEnd(const std::vector<Item>& items) {
    if (items.empty())
        return 0;
    const qint64 count = items[items.size() / 10].count;
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}
