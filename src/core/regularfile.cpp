#include "core/regularfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const QString& path, qint64 maxBytes) : maxBytes_(maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        return;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        status_ = Status::Missing;
    } else if (!S_ISREG(info.st_mode)) {
        status_ = Status::NotRegular;
    } else if (info.st_size > maxBytes_) {
        status_ = Status::TooBig;
    } else {
        status_ = Status::Open;
        size_ = info.st_size;
        // Regular files never block; reads go on in the ordinary way.
        const int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
        return;
    }
    ::close(fd_);
    fd_ = -1;
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool RegularFile::read(QByteArray& bytes, qint64 limit) {
    bytes.clear();
    if (!isOpen())
        return false;
    const bool whole = limit < 0;
    // A whole read asks for one byte beyond the limit, which tells a file that grew past it
    // after it was opened.
    const qint64 cap = whole ? maxBytes_ + 1 : std::min(limit, maxBytes_);
    bytes.resize(qsizetype(std::min(cap, whole ? size_ + 1 : cap)));
    qint64 got = 0;
    while (got < cap) {
        if (got == bytes.size())
            bytes.resize(qsizetype(std::min(cap, got + got / 2 + 4096)));
        const ssize_t n = ::read(fd_, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(qsizetype(got));
    if (whole && got > maxBytes_) {
        bytes.clear();
        status_ = Status::TooBig;
        return false;
    }
    return true;
}

bool RegularFile::readAll(const QString& path, QByteArray& bytes, qint64 maxBytes) {
    RegularFile file(path, maxBytes);
    return file.read(bytes);
}
