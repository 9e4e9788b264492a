/*
 * Checks that FileInFolder::isPlainFileName and FileInFolder::path agree on which names stay
 * inside a folder. Only a non-empty single name with no slash, no NUL and not exactly "." or ".."
 * counts, and only such a name gets a joined path.
 */
#include "core/fileinfolder.h"

#include <gtest/gtest.h>

TEST(FileInFolder, OnlyPlainNamesStayInTheirFolder) {
    struct Case {
        QString name;
        bool plain;
    };
    const Case cases[] = {
        {QStringLiteral("Tuesday.ppl"), true},
        {QStringLiteral("Ana \"Maria\" (new).txt"), true},
        {QStringLiteral("..ppl"), true},
        {QStringLiteral("back\\slash.ppl"), true}, // a backslash is an ordinary character here
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../escape.ppl"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("sub/dir.ppl"), false},
        {QStringLiteral("nul") + QChar(u'\0') + QStringLiteral(".ppl"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(FileInFolder::isPlainFileName(c.name), c.plain);
        const auto p = FileInFolder::path(QStringLiteral("/music/playlists"), c.name);
        EXPECT_EQ(p.has_value(), c.plain);
        if (p) {
            // The path is the folder, one slash and the name unchanged, with backslash, quotes and
            // leading dots left as written.
            EXPECT_EQ(*p, QStringLiteral("/music/playlists/") + c.name);
        }
    }
}
