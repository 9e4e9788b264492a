#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// "frequency_count.txt" as the Magic Programmer reads it: one item a line, a play count, four
// spaces and a dance name, highest count first.
class FrequencyList {
public:
    static constexpr const char* kFileName = "frequency_count.txt";

    struct Item {
        // The number the line begins with (leading digits, 0 when there are none).
        qint64 count = 0;
        QString name;        // the text after the first four spaces
        bool usable = false; // four spaces with a non-blank name after them
    };

    static Item parse(QStringView line);
    // False when the file is missing, no regular file or too big (the log reader's limits);
    // `items` is then empty.
    static bool read(const QString& path, std::vector<Item>& items);
    // The play count one tenth of the way down the list (item count / 10, counting from 0):
    // the "More Common" end of the obscurity slider. 0 for an empty list.
    static int commonEnd(const std::vector<Item>& items);
};
