#pragma once

#include <QByteArray>
#include <QString>

// Opens a data file for reading whole. Only a regular file is read, and only up to a size far
// above any real data file (a full database of 32667 dances is about 6.5 MB): a FIFO would block
// the window for good, a device such as /dev/zero never ends, and a huge junk file would eat the
// memory. The file is opened without blocking, so nothing put in place of a data file can hang.
class RegularFile {
public:
    static constexpr qint64 kMaxBytes = qint64(64) * 1024 * 1024;

    enum class Status {
        Open,       // a regular file within the limit, ready to read
        Missing,    // nothing there, or no permission to open it
        NotRegular, // a FIFO, a device, a socket or a folder
        TooBig,     // larger than the limit
    };

    explicit RegularFile(const QString& path, qint64 maxBytes = kMaxBytes);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return status_; }
    bool isOpen() const { return status_ == Status::Open; }
    // The size found when the file was opened; 0 unless it is open.
    qint64 size() const { return size_; }

    // Reads at most `limit` bytes from the current position (all of them when negative, up to
    // the size limit). False when the file is not open, a read fails or it grew past the limit.
    bool read(QByteArray& bytes, qint64 limit = -1);

    // The whole file in one call; false for anything but a readable regular file within the
    // limit, with `bytes` left empty.
    static bool readAll(const QString& path, QByteArray& bytes, qint64 maxBytes = kMaxBytes);

private:
    int fd_ = -1;
    Status status_ = Status::Missing;
    qint64 size_ = 0;
    qint64 maxBytes_;
};
